// Created with the other forms at start; its controls come with its own work.
#pragma once

#include <QDialog>

class TA_Stutze : public QDialog
{
    Q_OBJECT

public:
    explicit TA_Stutze(QWidget *parent = nullptr);

    // The texts the main window switches with the language.
    void ApplyLanguage(int lang);
};
