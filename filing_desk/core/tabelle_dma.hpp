#pragma once
// Look-ups in the shared tables of the public-sector declaration (DMA): the DMA companies, their
// entities and seats, the code tables, the fund managements, the coefficients, the contracts and
// qualifications. Each opens its archive, reads one key and closes it; absence answers false
// without a message (the coefficient test alone shows its errors).

#include <cstdint>
#include <string>

namespace kal::desk {

// The company's DMA record ("\lav\base\dmaditte") into `record`.
bool fnLeggiDittaDma(int32_t codiceAzienda, std::string& record);
// The entity of the company ("\lav\base\dmaenti"): its description and whole record. False when
// absent or unreadable; the outputs then keep their values.
bool fnLeggiEnteDma(int32_t codiceAzienda, int32_t codiceEnte, std::string& descrizione,
                    std::string& record);

// The seat of an entity of the company ("\lav\base\dmasedi").
bool fnLeggiSedeDma(int32_t codiceAzienda, int32_t codiceEnte, int32_t codiceSede,
                    std::string& descrizione, std::string& record);
// False only when the coefficient table ("\base\coef07") was read and does not hold the code
// (up to 6 characters); a table that cannot be opened or read is told and answers true.
bool fnEsisteCodiceCoef07(const std::string& codice);
// The description of a code (up to 8 characters) of a fund table ("\lav\base\<table>").
bool fnLeggiDescrizioneFgdma(const std::string& tabella, const std::string& tipoRecord,
                             const std::string& codice, std::string& descrizione);
// The description of a numeric (or, Alfa, a 4-character) code of a DMA table. For the funds
// (table "tabdma", kind "C") with a management named, the fund must belong to it.
bool fnLeggiDescrizioneTabDma(const std::string& tabella, const std::string& tipoRecord,
                              int32_t codice, std::string& descrizione,
                              const std::string& gestione);
bool fnLeggiDescrizioneTabDmaAlfa(const std::string& tabella, const std::string& tipoRecord,
                                  const std::string& codice, std::string& descrizione,
                                  const std::string& gestione);
// The management code ("1" to "5") of a fund field of the declaration; empty for another field.
std::string fnTipoGestioneDaCampoCassa(const std::string& nomeCampo);
// True when the 2-character code is in "\base\tmag".
bool fnEsisteCodiceTmag(const std::string& codice);
// The description of a contract and qualification ("\lav\base\tabcqdma"); an empty qualification
// looks for the contract's own record (qualification all blanks).
bool fnLeggiDescrizioneTabCqDma(const std::string& codiceContratto,
                                const std::string& codiceQualifica, std::string& descrizione);

}  // namespace kal::desk
