#pragma once

#include <QWidget>

// The report form that every preview and print fills.
class TReportForm : public QWidget
{
    Q_OBJECT

public:
    explicit TReportForm(QWidget *parent = nullptr);
};

extern TReportForm *ReportForm;
