#pragma once

// The processors this process may run on (at least 1): those of its
// affinity mask, which taskset and container limits narrow.
unsigned dxfUsableProcessors();
