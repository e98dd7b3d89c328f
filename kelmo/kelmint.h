#pragma once

// The KELMO analysis of interference data, from the first page to the last.
void run_kelmint();
