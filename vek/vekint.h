#pragma once

// The VEK analysis of interference data, from the first page to the last.
void run_vekint();
