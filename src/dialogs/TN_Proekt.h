// Created with the other forms at start; its controls come with its own work.
#pragma once

#include <QDialog>

class TN_Proekt : public QDialog
{
    Q_OBJECT

public:
    explicit TN_Proekt(QWidget *parent = nullptr);
};
