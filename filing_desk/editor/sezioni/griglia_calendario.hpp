#pragma once
// The daily calendar of a worker's month in an editable grid, as the pay-data section and the
// UniEmens-CIG element dialog show it: one row a day with the week's number on Saturdays, the
// day's number and name, the worked-day box, the daily coverage and three events of code, hours,
// type and identifier. The grid is a view of a calendar record (layout calendario_giornaliero):
// the day's values go from the record to the row and back, and a day's events open one after the
// other.

#include <cstdint>
#include <string>

#include <QColor>

namespace kal::toolbox {
class AISRecord;
}
namespace kal::ui {
class KalEdHGrid;
}

namespace kal::desk::editor {

inline constexpr int COLONNA_GIORNO_LAVORATO = 4;
inline constexpr int COLONNA_GIORNO_COPERTURA = 5;
inline constexpr int COLONNA_GIORNO_EVENTO1 = 6;
inline constexpr const char* AZIONE_LISTA_CODICI = "F5;Lista per codice;F5;True|";
// A day's editable cells; the days columns of a worked day.
const QColor COLORE_CELLA_GIORNO(238, 238, 255);
const QColor COLORE_GIORNO_NON_LAVORATO(255, 255, 255);

// Empties the grid and gives it the calendar's 17 columns; `azioniLavorato` is the action list of
// the worked-day column.
void sbColonneCalendarioGiornaliero(ui::KalEdHGrid& griglia, const std::string& azioniLavorato);
// One row for each day of the month.
void sbGiorniCalendarioGiornaliero(ui::KalEdHGrid& griglia, int16_t mese, int16_t anno);
// The day's values of the record into its row, and back (MOD and COMP are the caller's).
void sbGiornoInGriglia(ui::KalEdHGrid& griglia, const toolbox::AISRecord* calendario, int giorno);
void sbGrigliaInGiorno(const ui::KalEdHGrid& griglia, toolbox::AISRecord* calendario, int giorno);
// The day's colours and its events' cells: each event opens once the code before it is given,
// "ASO" has no type; a cell that closes is emptied before the cells after it are decided.
void sbAbilitaCelleGiorno(ui::KalEdHGrid& griglia, int giorno);
// A day worked or with a first event.
bool fnGiornoCompilato(const ui::KalEdHGrid& griglia, int giorno);
// The code list of a column ("KALGRID_TIPCOPGIOR", "KALGRID_CODEVENTO", "KALGRID_TIPEVECIG"),
// empty for a column without one.
std::string fnListaColonnaCalendario(int colonna);
// Whether the key is one of the column's actions other than the help's.
bool fnTastoAzioneColonnaCalendario(const ui::KalEdHGrid& griglia, const std::string& tasto,
                                    int colonna);

}  // namespace kal::desk::editor
