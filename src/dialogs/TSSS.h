// Created with the other forms at start; its controls come with its own work.
#pragma once

#include <QDialog>

class TSSS : public QDialog
{
    Q_OBJECT

public:
    explicit TSSS(QWidget *parent = nullptr);
};
