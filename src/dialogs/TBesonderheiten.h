// Created with the other forms at start; its controls come with its own work.
#pragma once

#include <QDialog>

class TBesonderheiten : public QDialog
{
    Q_OBJECT

public:
    explicit TBesonderheiten(QWidget *parent = nullptr);
};
