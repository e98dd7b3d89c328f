#pragma once

// The KELMO analysis of absorption data, from the first page to the last.
void run_kelmabs();
