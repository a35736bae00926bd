#pragma once
// Code tests and descriptions in the shared code tables: citizenship and qualification codes,
// municipalities, INPS offices, contracts, qualifications, contract levels, kinds of employment,
// activity codes, professional qualifications and union codes. Each opens its table, reads one
// key and closes it within the call. A table that cannot be opened or read is told in an error
// box titled "Errore !!" and answers false; an absent key answers false without a box.

#include <cstdint>
#include <string>

namespace kal::desk {

// Citizenship and other codes of "\lav\base\ctcla" by table letter ("D" citizenship).
bool fnLeggiDescrizioneCtcla(const std::string& lettera, const std::string& codice,
                             std::string& descrizione);
// Professional qualification codes ("\lav\base\ctclacp").
bool fnEsisteCodiceCtclacp(const std::string& codice);
// The INPS office ("\base\sedinps"): its town in `descrizione`, emptied first.
bool fnLeggiSedeInps(const std::string& codice, std::string& descrizione);
// Municipalities ("\base\comuni"): the code is replaced by the stored one when found.
bool fnEsisteCodiceComune(std::string& codice);
bool fnEsisteCodiceContratto(const std::string& codice);
bool fnEsisteQualifica(const std::string& sezione, const std::string& qualifica);
bool fnEsisteCodiceTabcld(const std::string& codice);
bool fnEsisteCodiceTipol(const std::string& codice);
bool fnEsisteTipoRapporto(const std::string& codice);
bool fnEsisteCodiceAttemens(const std::string& codice);
bool fnEsisteQualificaProfessionale(const std::string& codice);
bool fnEsisteCodiceSindacale(const std::string& codice);
// The worker of the company whose registry card ("\lav\<company>\dip", kind "A", card year
// `anno`) holds the tax code: surname and name into the out arguments when found.
bool fnLeggiDipendenteAzienda(int16_t codiceAzienda, int16_t anno, const std::string& codiceFiscale,
                              std::string& cognome, std::string& nome);

}  // namespace kal::desk
