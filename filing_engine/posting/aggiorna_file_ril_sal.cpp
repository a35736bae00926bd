/*
 * Stores amounts per contribution code in the workers' monthly records, each of which has a debit
 * and a credit side made of parallel slots. One path takes a single amount for a code, finds the
 * records it belongs to and spreads it over them; the other takes the lines of a work archive and
 * stores each in the record of its key. Both read the code's table record first, because it is
 * needed to choose the side, and both compact the two sides before writing. The collaborator flag
 * switches the archive and the lookups of worker and position.
 */
#include "filing_engine/posting/aggiorna_file_ril_sal.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/archives/posizioni_inps_collaboratori.hpp"
#include "filing_engine/archives/ricerca_codice_fiscale.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/file_quadratura_lavoratori.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/base/file.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_quadratura_lavoratori.hpp"
#include "platform/descriptors/lav/tele_ril.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/commonsvc1.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;

namespace ril_ = pds::tele_ril;

constexpr int SLOT = SLOT_LATO_RIL;
constexpr int LUNGHEZZA_RIL = ril_::tracciato.lunghezza;
// Length of an amount as the callers pass it (and of the reconciliation record's amounts).
constexpr int LUNGHEZZA_DECIMALE = ril_::RIL_IMPORTO.lunghezza;

const LatoTeleRil& DEBITO = LATO_DEBITO_RIL;
const LatoTeleRil& CREDITO = LATO_CREDITO_RIL;

constexpr int SEZIONE_RECUPERI_TFR = 200;

// Pay items that decide the side of a pay variation "11  ".
struct LatoCausale {
    const char* causale;
    bool debito;
};
// Names are compared as prefixes and the first matching row wins. An item that is not listed
// leaves the side to the type in the code's record.
constexpr LatoCausale latiCausale[] = {
    {"AUMMAS", true},  {"MANMAS", true},  {"DIMMAS", false}, {"DIMSTK", false}, {"FERIE", false},
    {"IMNEFI", false}, {"IMPNEG", false}, {"ROL", false},    {"FRIBEN", false}, {"FRBDIM", false},
    {"FRBMAS", false}, {"MANCE", false},  {"MANDIM", false}};

Dec dec(const char* campo) {
    return Dec::carica(campo, LUNGHEZZA_DECIMALE);
}
// The rounding routine works in place on the 7-byte stored form, so the value is written to a
// field, rounded there and read back.
Dec arrotondaValuta(Dec valore) {
    char campo[LUNGHEZZA_DECIMALE];
    valore.salva(campo, LUNGHEZZA_DECIMALE);
    labor::svc4::fnArrotondLire_EuroW32(campo, 0, statoCalcolo().gestioneEuro);
    return dec(campo);
}
bool pseudoCodice(const char* codice, char seconda) {
    return codice[0] == '1' && codice[1] == seconda && codice[2] == ' ' && codice[3] == ' ';
}
// A slot counts as empty with four blanks or four zero bytes; a mix of the two is taken as a code.
bool codiceBianco(const char* codice) {
    return std::memcmp(codice, "    ", 4) == 0 || std::memcmp(codice, "\0\0\0\0", 4) == 0;
}

// The item name starts at the sixth character of the text: "11  " plus one character plus "FERIE"
// is credit, with "AUMMAS" in that place it is debit. Other codes, and texts of five characters or
// fewer, go by the record's type, where 'D' is debit and everything else credit.
bool latoDebito(const char* codice, const char* testo, const char* recordCodice) {
    if (std::memcmp(codice, "11  ", 4) == 0 && std::strlen(testo) > 5)
        for (const auto& l : latiCausale)
            if (std::strncmp(testo + 5, l.causale, std::strlen(l.causale)) == 0) return l.debito;
    return pds::posto(recordCodice, pds::codm10::CDM_TIPO)[0] == 'D';
}

// The worker's records of the month in key order (position number 0: any position; worker -1:
// every worker).
std::vector<std::vector<char>> recordMese(isam::ArchivioAperto& ril, int anno, int mese,
                                          int posizione, int dipendente) {
    std::vector<std::vector<char>> elenco;
    std::vector<char> r(LUNGHEZZA_RIL, 0);
    pds::setTesto(r.data(), ril_::RIL_TIPO, "A");
    pds::setIntero(r.data(), ril_::RIL_ANNO, anno);
    pds::setIntero(r.data(), ril_::RIL_MESE, mese);
    for (int rc = ril.leggiDaChiave(r); rc == 0; rc = ril.leggiSuccessivo(r)) {
        if (!pds::inizia(r.data(), ril_::RIL_TIPO, "A") ||
            pds::intero(r.data(), ril_::RIL_ANNO) != anno ||
            pds::intero(r.data(), ril_::RIL_MESE) != mese)
            break;
        // Type, year and month bound the walk, but position and worker only filter it: matching
        // records can follow ones that do not match.
        if (posizione != 0 && pds::intero(r.data(), ril_::RIL_NUMERO_POSIZIONE) != posizione)
            continue;
        if (dipendente >= 0 && pds::intero(r.data(), ril_::RIL_DIPENDENTE) != dipendente) continue;
        // Copies are collected, so the caller can change and rewrite the records after the walk
        // has ended.
        elenco.push_back(r);
    }
    return elenco;
}

// The slot of the code and element number on the side, -1 when none.
int slotVoce(const char* r, const LatoTeleRil& lato, const char* codice, int elemento) {
    // The element number is part of the match, so the same code can fill several slots of a side,
    // one for each element.
    for (int i = 0; i < SLOT; ++i)
        if (pds::inizia(r, *lato.codice, std::string_view(codice, lato.codice->lunghezza), i) &&
            pds::intero(r, *lato.elemento, i) == elemento)
            return i;
    return -1;
}

// A new record of the worker for the month, keyed with the employee's cost centre and work site.
std::vector<char> nuovoRecord(int azienda, int anno, int mese, int posizione, int dipendente,
                              bool collaboratore) {
    std::vector<char> r(LUNGHEZZA_RIL, ' ');
    labor::svc4::fnLAVAzzeraBufferConLimiteW32(r.data(), LUNGHEZZA_RIL,
                                               pds::tele_ril::tracciato.numeroLayout);
    pds::setTesto(r.data(), ril_::RIL_TIPO, "A");
    pds::setIntero(r.data(), ril_::RIL_ANNO, anno);
    pds::setIntero(r.data(), ril_::RIL_MESE, mese);
    pds::setIntero(r.data(), ril_::RIL_NUMERO_POSIZIONE, posizione);
    pds::setIntero(r.data(), ril_::RIL_PARAMETRO_1, 0);
    pds::setIntero(r.data(), ril_::RIL_PARAMETRO_2, 0);
    pds::setIntero(r.data(), ril_::RIL_DIPENDENTE, dipendente);
    // Collaborators and worker 0 keep both key parameters at 0, and so does an employee whose
    // master archive is missing or whose record cannot be read.
    if (collaboratore || dipendente <= 0) return r;
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/dip", azienda);
    std::vector<char> anagrafica(LUNGHEZZA_RIL, 0);
    if (base::Exists((std::string(percorso) + ".dat").c_str())) {
        if (labor::files::fnLAVAccessoAnagraficaDipendentiExW32(
                percorso, anagrafica.data(), anno, dipendente, labor::files::MODO_LEGGI, 0) == 0) {
            // The cost centre and the work site are the record's two key parameters.
            std::memcpy(pds::posto(r.data(), ril_::RIL_PARAMETRO_1),
                        pds::posto(anagrafica.data(), pds::dip::DIP_CENTRO_COSTO),
                        ril_::RIL_PARAMETRO_1.lunghezza);
            std::memcpy(pds::posto(r.data(), ril_::RIL_PARAMETRO_2),
                        pds::posto(anagrafica.data(), pds::dip::DIP_SEDE_LAVORO),
                        ril_::RIL_PARAMETRO_2.lunghezza);
        }
    }
    return r;
}

}  // namespace

// Removes codes whose amount is zero and moves the later ones up, keeping their order. With A 10,
// B 0 and C 5 in the first three slots, B is cleared and C is copied over it; C's old slot then
// has a code and a zero amount, so the outer walk clears it in turn. Slots that were already empty
// are not filled.
void sbCompattaLatoTeleRil(char* r, const LatoTeleRil& lato) {
    // Copies slot `da` of a repeated field onto slot `verso` of the same record.
    auto sposta = [r](const pds::Campo& campo, int verso, int da) {
        std::memcpy(pds::posto(r, campo, verso), pds::posto(r, campo, da), campo.lunghezza);
    };
    auto pulisci = [&](int i) {
        pds::setTesto(r, *lato.codice, "", i);
        pds::setDec(r, *lato.importo, Dec(), i);
        pds::setTesto(r, *lato.classe, "", i);
        // A side may have no secondary amount; its field pointer is then null.
        if (lato.secondario != nullptr) pds::setDec(r, *lato.secondario, Dec(), i);
        pds::setIntero(r, *lato.elemento, 0, i);
    };
    for (int i = 0; i < SLOT; ++i) {
        if (codiceBianco(pds::posto(r, *lato.codice, i)) || !pds::dec(r, *lato.importo, i).zero())
            continue;
        pulisci(i);
        for (int j = i + 1; j < SLOT; ++j) {
            if (codiceBianco(pds::posto(r, *lato.codice, j)) ||
                pds::dec(r, *lato.importo, j).zero())
                continue;
            sposta(*lato.codice, i, j);
            sposta(*lato.importo, i, j);
            sposta(*lato.classe, i, j);
            if (lato.secondario != nullptr) sposta(*lato.secondario, i, j);
            sposta(*lato.elemento, i, j);
            // The moved slot is cleared when the walk reaches it.
            pds::setDec(r, *lato.importo, Dec(), j);
            break;
        }
    }
}

// `importo` is the new total for the code, element and month, not an increment: the records found
// share it out, replacing what they held. An empty code or one missing from the table gives 0 with
// nothing written; -1 means that the archive could not be used or a write failed.
int fnSezioneUniEmens_AggiornaFileRilSal(int azienda, int anno, int mese, const char* posizione,
                                         const char* codiceFiscale, int progressivo,
                                         const char* codice, const char* importo, int elemento,
                                         int collaboratore) {
    char chiaveCodice[4] = {' ', ' ', ' ', ' '};
    const std::size_t lunghezza =
        std::strncmp(codice, "11  ", 4) == 0 ? 4 : std::min<std::size_t>(std::strlen(codice), 4);
    if (lunghezza == 0) return 0;
    std::memcpy(chiaveCodice, codice, lunghezza);
    VoceDM10 voce;
    std::memset(&voce, 0, sizeof voce);
    // The table is read with the code padded with blanks to four characters, so "ABC" is looked up
    // as "ABC ", and before any progressive is put into it.
    std::memcpy(voce.Codice, chiaveCodice, 4);
    std::vector<char> recordCodice(LUNGHEZZA_RECORD_CODICE_DM10, ' ');
    if (codiceBianco(chiaveCodice) || fnLeggiTabellaCodiceDM10(&voce, recordCodice.data()) != 1)
        return 0;
    const LatoTeleRil& lato =
        latoDebito(chiaveCodice, codice, recordCodice.data()) ? DEBITO : CREDITO;
    // The code as stored: the pay-data progressive in the third character of "10  "/"11  ".
    char codiceSlot[4];
    std::memcpy(codiceSlot, chiaveCodice, 4);
    // The progressive goes in as a byte value, so 3 gives byte 3 and not the digit '3'. The slot
    // searches below use this stored form, not the table's.
    if (pseudoCodice(codiceSlot, '0') || pseudoCodice(codiceSlot, '1'))
        codiceSlot[2] = static_cast<char>(progressivo);

    // For an employee the number stays 0 when the company check returns anything but 0, and the
    // survey then accepts records of any position.
    int numeroPosizione = 0;
    if (collaboratore)
        numeroPosizione = fnCercaPosizioneINPSCollaboratori(azienda, posizione);
    else if (fnLeggiPosizioneINPS_ConAccentramento(azienda, nullptr) == 0)
        numeroPosizione = fnCercaPosizioneINPS_DaMatricola(azienda, posizione);

    const Dec nuovo = dec(importo);
    // This is a reminder only, and the update goes on after it. A new amount of zero is announced
    // as a deletion.
    if (pds::intero(recordCodice.data(), pds::codm10::CDM_SEZIONE) > SEZIONE_RECUPERI_TFR) {
        char testo[400];
        std::snprintf(testo, sizeof testo,
                      "Si sta %s una causale presente sia nella Denuncia aziendale - Recuperi "
                      "fondo tesoreria che nella sezione Denuncia individuale - Gestione TFR - "
                      "Recupero contribuzione.\nRicordarsi di effettuare la modifica in entrambe "
                      "le sezioni.",
                      nuovo.zero() ? "eliminando" : "inserendo/modificando");
        labor::commonsvc1::KalLog(0, 0, 0, 4, testo, nullptr);
    }

    const char* nome = collaboratore ? "tsub_ril" : "tele_ril";
    isam::ArchivioAperto ril(percorsoArchivioLav(azienda, nome), 'u', 'm');
    // The record buffers have a fixed length, so an archive with another record length is refused
    // before any read.
    if (!ril || ril.lunghezzaRecord() != LUNGHEZZA_RIL) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", ril.errore(), "tele_ril");
        return -1;
    }

    // Survey of the worker's records of the month.
    std::vector<std::vector<char>> records;
    int dipendente = 0;
    // Without a tax code the amount concerns all workers' records of the month at the position.
    if (codiceFiscale == nullptr) {
        records = recordMese(ril, anno, mese, numeroPosizione, -1);
    } else if (!collaboratore || numeroPosizione >= 1) {
        const char* posizioneRicerca = posizione;
        // One tax code can lead to several worker codes. If worker 12 has no records in the month,
        // the search goes on from 13, until one has records or none is left. In the latter case
        // `dipendente` keeps the last code found, and the new record is made for it.
        for (int primo = 1;;) {
            const int trovato = collaboratore
                                    ? fnCercaCollaboratoreDaCodiceFiscale(
                                          azienda, anno, codiceFiscale, primo, nullptr)
                                    : fnSezioneUniEmens_RicavaCodiceDipPAG(
                                          azienda, anno, codiceFiscale, primo, posizioneRicerca);
            // A result below the starting code would send the search back over workers already
            // tried, so it ends the loop too.
            if (trovato <= 0 || trovato < primo) break;
            dipendente = trovato;
            records = recordMese(ril, anno, mese, numeroPosizione, trovato);
            if (!records.empty()) break;
            primo = trovato + 1;
        }
    }
    // These two values choose the method: with at least one record holding the code, only the
    // holders share the new amount; with none, it is split evenly into free slots.
    Dec vecchio;
    int conValore = 0;
    for (const auto& r : records) {
        const int i = slotVoce(r.data(), lato, codiceSlot, elemento);
        if (i < 0) continue;
        vecchio += pds::dec(r.data(), *lato.importo, i);
        ++conValore;
    }
    if (records.empty()) {
        std::vector<char> r =
            nuovoRecord(azienda, anno, mese, numeroPosizione, dipendente, collaboratore != 0);
        // The new record is first written without amounts, then goes through the distribution like
        // the others and is rewritten with its share.
        if (fnScriviRecord(ril.handle(), r.data(), "tele_ril") != 0) return -1;
        records.push_back(std::move(r));
    }

    // Distribution: in proportion to the amounts held, or evenly over the records.
    Dec resto = nuovo;
    int conteggio = 0;
    const int numero = static_cast<int>(records.size());
    for (auto& record : records) {
        char* r = record.data();
        if (conValore > 0) {
            const int i = slotVoce(r, lato, codiceSlot, elemento);
            if (i >= 0) {
                ++conteggio;
                // With 30 and 60 held and a new amount of 100, the first share is 33.33 percent,
                // that is 33.33, and the last holder takes the remaining 66.67. Because rounded
                // shares are subtracted from the remainder, the last one absorbs the rounding
                // differences and the sum stays equal to the new amount.
                Dec quota = resto;
                if (conteggio < conValore) {
                    const Dec percentuale =
                        Dec::dividi(pds::dec(r, *lato.importo, i) * Dec::daIntero(100), vecchio)
                            .arrotondato(2);
                    quota = Dec::dividi(nuovo * percentuale, Dec::daIntero(100));
                }
                quota = arrotondaValuta(quota);
                pds::setDec(r, *lato.importo, quota, i);
                resto -= quota;
            }
        } else {
            for (int i = 0; i < SLOT; ++i) {
                // A slot is free only when its code is empty and its element number is 0.
                if (!codiceBianco(pds::posto(r, *lato.codice, i)) ||
                    pds::intero(r, *lato.elemento, i) != 0)
                    continue;
                ++conteggio;
                // For 100 over three records, with rounding to cents, the shares are 33.33, 33.33
                // and 33.34, the last being the remainder.
                const Dec quota = arrotondaValuta(
                    conteggio < numero ? Dec::dividi(nuovo, Dec::daIntero(numero)) : resto);
                std::memcpy(pds::posto(r, *lato.codice, i), codiceSlot, lato.codice->lunghezza);
                *pds::posto(r, *lato.classe, i) =
                    *pds::posto(recordCodice.data(), pds::codm10::CDM_FLAG_QUADRATURA);
                pds::setDec(r, *lato.importo, quota, i);
                pds::setIntero(r, *lato.elemento, elemento, i);
                resto -= quota;
                break;
            }
        }
        // When the new amount is zero the shares are zero as well, and this step is what takes the
        // code out of the record.
        sbCompattaLatoTeleRil(r, DEBITO);
        sbCompattaLatoTeleRil(r, CREDITO);
        if (fnScriviRecord(ril.handle(), r, "tele_ril") != 0) return -1;
    }
    return 0;
}

namespace {

// The code of the position numbered `numero` of the company in one position archive; false when
// the archive or the position is missing.
bool codicePosizione(const char* archivio, int azienda, int numero, char* codice) {
    isam::ArchivioAperto a(archivio, 'r', 'm');
    if (!a) return false;
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
    pds::posto(r.data(), pds::inps::IN_TIPO)[0] = 'A';
    core::salvaInt16(pds::posto(r.data(), pds::inps::IN_DITTA), static_cast<int16_t>(azienda));
    core::salvaInt16(pds::posto(r.data(), pds::inps::IN_NUMERO), static_cast<int16_t>(numero));
    // The read can land on another record than the one asked for, so type, company and number are
    // checked before the code is taken.
    if (a.leggiDaChiave(r) != 0 || pds::posto(r.data(), pds::inps::IN_TIPO)[0] != 'A' ||
        pds::intero(r.data(), pds::inps::IN_DITTA) != azienda ||
        pds::intero(r.data(), pds::inps::IN_NUMERO) != numero)
        return false;
    std::memcpy(codice, pds::posto(r.data(), pds::inps::IN_CODICE), pds::inps::IN_CODICE.lunghezza);
    return true;
}

// The worker of a line without worker code: looked up from the tax code with the code of the
// line's position.
int lavoratoreDaCodiceFiscale(int azienda, int anno, int numeroPosizione, const char* codiceFiscale,
                              bool collaboratore) {
    // The line has only a position number, but the worker search needs the position's code, so
    // that is fetched first. The second archive is tried when the first has no such position, and
    // for employees only if the company check returns 1. The result is 0 when the position or the
    // worker is not found.
    char codice[11] = {};
    bool trovata;
    if (collaboratore)
        trovata = codicePosizione("/usr/sub/base/inps", azienda, numeroPosizione, codice) ||
                  codicePosizione("/usr/lav/base/lavinps", azienda, numeroPosizione, codice);
    else
        trovata = codicePosizione("/usr/pag/base/inps", azienda, numeroPosizione, codice) ||
                  (fnLeggiPosizioneINPS_ConAccentramento(azienda, nullptr) == 1 &&
                   codicePosizione("/usr/lav/base/lavinps", azienda, numeroPosizione, codice));
    if (!trovata) return 0;
    const int trovato =
        collaboratore
            ? fnCercaCollaboratoreDaCodiceFiscale(azienda, anno, codiceFiscale, 1, codice)
            : fnSezioneUniEmens_RicavaCodiceDipPAG(azienda, anno, codiceFiscale, 1, codice);
    return std::max(0, trovato);
}

}  // namespace

// Each accepted line replaces the amount of its code in the record of its key. Skipped lines
// change no record and do not enter the total.
int fnSezioneUniEmens_AggiornaFileRilSalDaTemporaneo(const char* percorso, int azienda, int anno,
                                                     int mese, const char* codiceFiscale,
                                                     char* totale, int collaboratore) {
    namespace rq = pds::riga_quadratura_lavoratori;
    // For collaborators the sum continues from the caller's total, which must hold a valid amount
    // on entry. For employees it starts at zero, and the caller's field is reset even if an
    // archive then fails to open.
    Dec somma = collaboratore ? dec(totale) : Dec{};
    if (!collaboratore) somma.salva(totale, LUNGHEZZA_DECIMALE);
    isam::ArchivioAperto lavoro(percorso, 'r', 'm');
    if (!lavoro) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", lavoro.errore(), percorso);
        return -1;
    }
    const std::string nomeRil =
        percorsoArchivioLav(azienda, collaboratore ? "tsub_ril" : "tele_ril");
    isam::ArchivioAperto ril(nomeRil, 'u', 'm');
    if (!ril || ril.lunghezzaRecord() != LUNGHEZZA_RIL) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", ril.errore(), nomeRil);
        return -1;
    }
    const char genere = collaboratore ? 'S' : 'P';
    int risultato = 0;
    std::vector<char> riga(static_cast<std::size_t>(lavoro.lunghezzaRecord()), 0);
    sbAzzeraRigaQuadratura(riga.data());
    pds::posto(riga.data(), rq::RQ_TIPO)[0] = 'A';
    std::vector<char> recordCodice(LUNGHEZZA_RECORD_CODICE_DM10, ' ');
    for (int rc = lavoro.leggiDaChiave(riga); rc == 0; rc = lavoro.leggiSuccessivo(riga)) {
        const char* codice = pds::posto(riga.data(), rq::RQ_CODICE);
        if (codiceBianco(codice) || pds::posto(riga.data(), rq::RQ_GENERE)[0] != genere) continue;
        char testo[5] = {};
        std::memcpy(testo, codice, 4);
        if (fnEsisteCodiceDM10(testo, 0) != 1) continue;
        VoceDM10 voce;
        std::memset(&voce, 0, sizeof voce);
        std::memcpy(voce.Codice, codice, 4);
        if (fnLeggiTabellaCodiceDM10(&voce, recordCodice.data()) != 1) continue;
        // The side follows the record's type alone here, and only that side's amount column of the
        // line is read.
        const bool debito = pds::posto(recordCodice.data(), pds::codm10::CDM_TIPO)[0] == 'D';
        const LatoTeleRil& lato = debito ? DEBITO : CREDITO;
        const Dec importo = pds::dec(riga.data(), debito ? rq::RQ_DARE : rq::RQ_AVERE);
        const int numeroPosizione = pds::intero(riga.data(), rq::RQ_POSIZIONE);
        int dipendente = pds::intero(riga.data(), rq::RQ_LAVORATORE);
        // If no tax code is given, or the search finds nobody, the line stays under worker 0.
        if (dipendente == 0 && codiceFiscale != nullptr)
            dipendente = lavoratoreDaCodiceFiscale(azienda, anno, numeroPosizione, codiceFiscale,
                                                   collaboratore != 0);

        std::vector<char> r(LUNGHEZZA_RIL, ' ');
        labor::svc4::fnLAVAzzeraBufferConLimiteW32(r.data(), LUNGHEZZA_RIL,
                                                   pds::tele_ril::tracciato.numeroLayout);
        pds::setTesto(r.data(), ril_::RIL_TIPO, "A");
        pds::setIntero(r.data(), ril_::RIL_ANNO, anno);
        pds::setIntero(r.data(), ril_::RIL_MESE, mese);
        pds::setIntero(r.data(), ril_::RIL_NUMERO_POSIZIONE, numeroPosizione);
        std::memcpy(pds::posto(r.data(), ril_::RIL_PARAMETRO_1),
                    pds::posto(riga.data(), rq::RQ_CENTRO_COSTO), ril_::RIL_PARAMETRO_1.lunghezza);
        std::memcpy(pds::posto(r.data(), ril_::RIL_PARAMETRO_2),
                    pds::posto(riga.data(), rq::RQ_CANTIERE), ril_::RIL_PARAMETRO_2.lunghezza);
        pds::setIntero(r.data(), ril_::RIL_DIPENDENTE, dipendente);
        // The exact read works on a copy, so when no record has this key the freshly keyed one is
        // still intact and is stored as a new record.
        std::vector<char> letto = r;
        if (ril.leggiEsatto(letto) == 0) r = std::move(letto);

        // The search goes on past the first free slot, since the code may stand further down, and
        // a match wins over a free slot. The element number is not compared.
        int libero = -1, slot = -1;
        for (int i = 0; i < SLOT && slot < 0; ++i) {
            if (pds::inizia(r.data(), *lato.codice, std::string_view(codice, 4), i))
                slot = i;
            else if (libero < 0 && codiceBianco(pds::posto(r.data(), *lato.codice, i)))
                libero = i;
        }
        if (slot < 0 && libero < 0) continue;  // forty other codes: the line is not stored
        if (slot < 0) {
            slot = libero;
            std::memcpy(pds::posto(r.data(), *lato.codice, slot), codice, lato.codice->lunghezza);
            *pds::posto(r.data(), *lato.classe, slot) =
                *pds::posto(recordCodice.data(), pds::codm10::CDM_FLAG_QUADRATURA);
        }
        pds::setDec(r.data(), *lato.importo, importo, slot);
        somma += importo;
        somma.salva(totale, LUNGHEZZA_DECIMALE);
        sbCompattaLatoTeleRil(r.data(), DEBITO);
        sbCompattaLatoTeleRil(r.data(), CREDITO);
        // The record is written at each line, so a later line with the same key reads it back with
        // the codes stored so far.
        if (fnScriviRecord(ril.handle(), r.data(), "tele_ril") != 0) {
            risultato = -1;
            break;
        }
    }
    return risultato;
}

int fnAggiornaRilSalBase(int azienda, int anno, int mese, const char* posizione,
                         const char* codiceFiscale, int progressivo, const char* codice,
                         const char* importo, int elemento) {
    // The final 0 selects employees, and with them the "tele_ril" archive.
    return fnSezioneUniEmens_AggiornaFileRilSal(azienda, anno, mese, posizione, codiceFiscale,
                                                progressivo, codice, importo, elemento, 0);
}

}  // namespace kal::filing
