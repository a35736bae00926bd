#pragma once
// The month grid of the hiring exemption in the incentives section: six quantities (theoretical
// amount, company contributions, exemption, excess, overall excess, additional contribution) by
// twelve months, each cell bound by name to the worker's month record. For a few exemption types
// and declaration periods the columns are rearranged (the arrears of 2018 and 2019 declared in
// 2020, the twelve months from July 2022 to June 2023 declared in 2023) and put back for the next
// record. Months 11 and 12 are kept in the worker's second month record and follow it both ways.

#include <cstdint>
#include <string>

namespace kal::toolbox {
class AISRecord;
}
namespace kal::ui {
class KalSpread;
}

namespace kal::desk::editor {

// The six quantities in row order: the field base of each ("TRESO190TEO_" ... "TRESO190ASPI_").
inline constexpr const char* BASI_MESI_ESONERO[] = {"TRESO190TEO_",  "TRESO190AZI_",
                                                    "TRESO190ESO_",  "TRESO190ECC_",
                                                    "TRESO190COMP_", "TRESO190ASPI_"};
// Their counterparts of months 11 and 12 in the second month record, the month directly after.
inline constexpr const char* BASI_MESI_ESONERO_R2[] = {"TR2ESO190TEO",  "TR2ESO190AZI",
                                                       "TR2ESO190ESO",  "TR2ESO190ECC",
                                                       "TR2ESO190COMP", "TR2ESO190ASPI"};
// The help topic of each quantity's cells, in both grids of the section.
inline constexpr const char* AIUTI_RIGHE_ESONERO[] = {"36", "37", "38", "39", "40", "42"};
inline constexpr int RIGHE_MESI_ESONERO = 6;
inline constexpr int MESI_ESONERO = 12;

// The field of a quantity (row 1 to 6) in a month (1 to 12): "TRESO190TEO_G", "TRESO190ESO_10".
std::string fnCampoMeseEsonero(int riga, int mese);

// Fills the grid's cells and headers in the standard layout ("Gennaio" ... "Dicembre").
void sbCreaGrigliaMesi(ui::KalSpread& griglia);

// The header text of column 1 to 12.
std::string fnIntestazioneColonna(const ui::KalSpread& griglia, int colonna);

// The two arrangement steps, each given the exemption type: together they leave the grid in the
// layout of the first rule that holds for the month record, the standard layout otherwise.
void sbImpostaGrigliaMesi(ui::KalSpread& griglia, const toolbox::AISRecord& record, int16_t tipo);
void sbImpostaGrigliaMesiLug22(ui::KalSpread& griglia, const toolbox::AISRecord& record,
                               int16_t tipo);
void sbRipristinaGrigliaMesi(ui::KalSpread& griglia);
// Exchanges two month columns (fields of the bound cells, then headers when any row moved).
void sbScambiaColonneGriglia(ui::KalSpread& griglia, int a, int b);
void sbGrigliaAnni2018_2019(ui::KalSpread& griglia);
void sbGrigliaAnno2019(ui::KalSpread& griglia);
void sbGrigliaLug22Giu23(ui::KalSpread& griglia);

// The month record holds months 11 and 12 only while the section shows it: they are appended to
// the record object (zero) when it lacks them, their store being the second month record.
void sbAggiungiMesiDaTeleR2(toolbox::AISRecord& record);
// Months 11 and 12 from the second month record into the month record, and back; values as they
// are, empty ones included. Nothing without the second record.
void sbCopiaMesiDaTeleR2(toolbox::AISRecord& record, const toolbox::AISRecord* recordTelR2);
void sbCopiaMesiInTeleR2(const toolbox::AISRecord& record, toolbox::AISRecord* recordTelR2);

// Scrolls the grid so that its filled months are in view: the first filled column among 1 to 6,
// else the last filled one among 7 to 12; an empty grid does not move. The column scrolled to
// (0 for none).
int sbMostraMesiValorizzati(ui::KalSpread& griglia, const toolbox::AISRecord& record);

}  // namespace kal::desk::editor
