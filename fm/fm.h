#pragma once

// Extends interference data to the meniscus and determines Fm, from the first page to the last.
void run_fm();
