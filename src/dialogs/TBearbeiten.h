// Created with the other forms at start; its controls come with its own work.
#pragma once

#include <QDialog>

class TBearbeiten : public QDialog
{
    Q_OBJECT

public:
    explicit TBearbeiten(QWidget *parent = nullptr);
};
