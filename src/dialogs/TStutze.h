// Created with the other forms at start; its controls come with its own work.
#pragma once

#include <QDialog>

class TStutze : public QDialog
{
    Q_OBJECT

public:
    explicit TStutze(QWidget *parent = nullptr);
};
