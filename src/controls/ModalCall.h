// How one form shows another modally. The program runs the dialog's own
// event loop; tests replace the call to fill and confirm the dialog in place,
// without timers or nested event loops.
#pragma once

#include <functional>

class QDialog;

// Returns the dialog's modal result: 1 OK, 2 Cancel, 0 closed otherwise.
using ModalCall = std::function<int(QDialog &)>;

// The program's modal call: QDialog::exec.
int ExecModal(QDialog &dialog);
