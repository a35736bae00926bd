#pragma once
// The contribution types and qualification codes by which an open-ended relationship is declared
// fixed-term ('D'): the types that carry a hiring exemption and the fixed-term qualification
// codes.

namespace kal::filing {

// The contribution types (2 characters) that carry an exemption.
int fnTipoContribuzioneEsonero(const char* codice);
// The qualification codes "A0", "B1", "B2", "C1", "C2", "D1", "D2", unless the qualification
// record (when given) has '5' at 1310.
int fnQualificaTipoD(const char* qualifica, const char* codice);

}  // namespace kal::filing
