// Created with the other forms at start; its controls come with its own work.
#pragma once

#include <QDialog>

class TBelastung : public QDialog
{
    Q_OBJECT

public:
    explicit TBelastung(QWidget *parent = nullptr);
};
