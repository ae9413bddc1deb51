// Created with the other forms at start; its controls come with its own work.
#pragma once

#include <QDialog>

class TK_Einfluss : public QDialog
{
    Q_OBJECT

public:
    explicit TK_Einfluss(QWidget *parent = nullptr);

    // The texts the main window switches with the language.
    void ApplyLanguage(int lang);
};
