#include "frame/ReportF.h"

TReportForm *ReportForm = nullptr;

TReportForm::TReportForm(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ReportForm"));
}
