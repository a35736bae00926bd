#pragma once
// The look-up lists of a worker's codes over the shared code tables: the three qualifications,
// the contribution type, the worker type, the municipality, the contract code (INPS or national
// contracts archive), the citizenship, the professional qualification, and the company's INPS
// positions.

#include <cstdint>
#include <string>

namespace kal::desk {

// Opens the view ("unitquv1", "unitquv2", "unitquv3", "unicldv1", "lavtipv1", "unitcov1",
// "Unitesv2", "lavcodv1", "lavcodv3", "lavcnlv1", "lavclav1", "lavclav8", "lavsinv1" or "lavqpro1")
// on the code the input holds. 0 when the user chose a row (`codice` then holds the chosen code:
// one character for the qualifications, two for the contribution and worker types, three for a
// citizenship, four for a municipality, a contract or a union, ten for a wage-supplement event's
// professional qualification, twelve for a professional qualification); 1 when the list was left
// without a choice; -1 when the table cannot be read or the view is none of these. `codice` is
// changed only on a choice.
int fnScegliCodiceTabella(const std::string& vista, std::string& codice);

// The company's INPS positions ("lavinpv1" over the payroll's positions table) from the
// position the input holds: 0 with the chosen position number (10 characters) in `matricola`,
// 1 without a choice, -1 when the table cannot be read.
int fnScegliPosizioneInps(int32_t codiceAzienda, std::string& matricola);

}  // namespace kal::desk
