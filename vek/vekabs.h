#pragma once

// The VEK analysis of absorption data, from the first page to the last.
void run_vekabs();
