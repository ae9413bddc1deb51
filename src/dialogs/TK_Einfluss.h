// Created with the other forms at start; its controls come with its own work.
#pragma once

#include <QDialog>

class TK_Einfluss : public QDialog
{
    Q_OBJECT

public:
    explicit TK_Einfluss(QWidget *parent = nullptr);
};
