#pragma once
// Definitions of the named look-up views over the shared tables: the columns each view shows,
// its archive when the view names one, its title and its number of rows. A look-up view shown
// by name without columns of its own takes them from here.

#include <string>

namespace kal::ui {

class VistaTabella;

// Adds to `vista` the columns (and sets the archive, title and rows) of the view `nome`:
// "lavinpv1" INPS positions, "lavenpv1" ENPALS positions, "lavagrv2" agricultural positions,
// "lavcdmv1" DM10 codes, "pagcdmv1" the payroll area's DM10 causals, "lavuniv1" and "lavuniv2"
// operating units (all, or of an INPS position), "lavcedv1" the sender table, "unitquv1"-"unitquv3"
// the classification codes (one table, the section letter "A", "B" or "C" in the start key),
// "unicldv1" the contribution types, "lavtipv1" the worker types, "lavsinv1" the union codes,
// "lavqpro1" the professional qualifications, "lavtdmv1" and "lavtdmv4" the public-sector code
// tables (by numeric code; the kinds of service by their alphanumeric code), "lavtcqv1" and
// "lavtcqv3" the public-sector contracts and their qualifications, "unimagv1" the pension
// increases, "lavcovv1" the complementary-pension forms.
// False, with nothing set, for a name without a definition.
bool fnDefinizioneVista(const std::string& nome, VistaTabella& vista);

}  // namespace kal::ui
