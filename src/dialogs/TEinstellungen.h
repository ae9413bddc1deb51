// Created with the other forms at start; its controls come with its own work.
#pragma once

#include <QDialog>

class TEinstellungen : public QDialog
{
    Q_OBJECT

public:
    explicit TEinstellungen(QWidget *parent = nullptr);
};
