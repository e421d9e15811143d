#include "Graph.h"

// The point readout and the manual fits.

void CGraph::RedrawToolMarks(CDC* /*dc*/) {}
