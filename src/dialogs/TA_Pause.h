// Created with the other forms at start; its controls come with its own work.
#pragma once

#include <QDialog>

class TA_Pause : public QDialog
{
    Q_OBJECT

public:
    explicit TA_Pause(QWidget *parent = nullptr);
};
