/*
 * Runs the dialog's own nested event loop and returns its result.
 */
#include "ModalCall.h"

#include <QDialog>

int ExecModal(QDialog &dialog)
{
    return dialog.exec();
}
