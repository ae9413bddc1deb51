// Created with the other forms at start; its controls come with its own work.
#pragma once

#include <QDialog>

class TGelenk : public QDialog
{
    Q_OBJECT

public:
    explicit TGelenk(QWidget *parent = nullptr);
};
