#pragma once
// The grids of a section whose rows are groups of numbered fields of the section's own record
// ("TPINDVOLANNO1" ... "TPINDVOLREC5"): the rows are filled from the top, so a row whose first
// field is blanked gives its place to the rows below it.

#include <QStringList>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace kal::toolbox {
class AISRecord;
}
namespace kal::ui {
class CellaSpread;
class KalSpread;
}  // namespace kal::ui

namespace kal::desk::editor {

// The field of a row: the field's root followed by the row's number ("TRACCEVE" and 3 give
// "TRACCEVE3").
std::string fnCampoRiga(const std::string& radice, int riga);

// After a cell of row `riga` changed: when the row's first field (the first root) is empty, the
// rows below move up one place and the last row is emptied; otherwise nothing moves. False when
// nothing moved.
bool fnCompattaRigheGriglia(toolbox::AISRecord& record, const std::vector<std::string>& radici,
                            int righe, int riga);
// The same for rows whose fields are not all named by their row's number: the field of column c
// (from 1) of row n is `campo(c, n)`; the row's first field is that of column `chiave` (1 unless
// given: the column of the row's code).
using CampoCellaRiga = std::function<std::string(int colonna, int riga)>;
bool fnCompattaRigheGriglia(toolbox::AISRecord& record, const CampoCellaRiga& campo, int colonne,
                            int righe, int riga, int chiave = 1);

// The grid of such rows in the frame `riquadro`: row n's cell of column c is `cella(c, n)`, bound
// to the field of root c; after a cell of a row changed, the rows are closed up against the record
// bound (`record()`, the grid shown again when they moved) and `dopo` runs (the section's
// enabling of the cells).
ui::KalSpread* fnCreaGrigliaRighe(QWidget* riquadro, const std::vector<std::string>& radici,
                                  int righe, const std::function<ui::CellaSpread(int, int)>& cella,
                                  const QStringList& intestazioni, std::function<void()> dopo);
// The same grid with the fields named by `campo(colonna, riga)`, `colonne` columns, its rows
// closed up on the field of column `chiave`.
ui::KalSpread* fnCreaGrigliaRighe(QWidget* riquadro, const CampoCellaRiga& campo, int colonne,
                                  int righe, const std::function<ui::CellaSpread(int, int)>& cella,
                                  const QStringList& intestazioni, std::function<void()> dopo,
                                  int chiave = 1);

// F5 on a code cell: the code list `lista` of the declaration's fields, shown on the cell's value;
// the code chosen is written into the cell's field, for the caller to show. False when the user
// chose none (or the cell has no field).
bool fnScegliCodiceCella(ui::KalSpread& griglia, int colonna, int riga, const std::string& lista);

}  // namespace kal::desk::editor
