#include "KestoView.h"

// Device > Acquire Data: records a run, then shows it in the range the plot already has, whether
// the run took place or was abandoned.
void CKestoView::OnAcquireData() {
    GetDocument()->Acquire();
    Invalidate(true);
}
