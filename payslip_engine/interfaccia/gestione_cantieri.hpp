#pragma once
// The building-site management of the payroll services, as the payslip's operations call it:
// whether the management is active for a year, and the site records of a payslip in the
// company's archive and in its TEMP copy.

#include "platform/labor/cantieri.hpp"

namespace kal::payslip {

using labor::svc5::CentroDiCosto_fnEsisteCentroConGestioneCantiereSelezionatoW32;
using labor::svc5::GestioneCantieri_fnCancellaTuttiExW32;
using labor::svc5::GestioneCantieri_fnCancellaTuttiW32;
using labor::svc5::GestioneCantieri_fnCopiaRecordDaArchivioSrcAdArchivioDestW32;
using labor::svc5::GestioneCantieri_fnCopiaRecordDaBustaW32;
using labor::svc5::GestioneCantieri_fnCreaFileTempW32;
using labor::svc5::GestioneCantieri_fnIsGestioneAttivataW32;
using labor::svc5::GestioneCantieri_fnSetPathArcW32;

}  // namespace kal::payslip
