// Created with the other forms at start; its controls come with its own work.
#pragma once

#include <QDialog>

class TWiderstand : public QDialog
{
    Q_OBJECT

public:
    explicit TWiderstand(QWidget *parent = nullptr);

    // The texts the main window switches with the language.
    void ApplyLanguage(int lang);
};
