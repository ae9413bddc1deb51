// Created with the other forms at start; its controls come with its own work.
#pragma once

#include <QDialog>

class TBestandteil_G : public QDialog
{
    Q_OBJECT

public:
    explicit TBestandteil_G(QWidget *parent = nullptr);
};
