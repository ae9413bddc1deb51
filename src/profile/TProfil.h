// The profile editor; created last of the forms at start. Its controls come
// with its own work.
#pragma once

#include <QDialog>

class TProfil : public QDialog
{
    Q_OBJECT

public:
    explicit TProfil(QWidget *parent = nullptr);
};
