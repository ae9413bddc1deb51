// Created with the other forms at start; its controls come with its own work.
#pragma once

#include <QDialog>

class TQuerschnitt : public QDialog
{
    Q_OBJECT

public:
    explicit TQuerschnitt(QWidget *parent = nullptr);
};
