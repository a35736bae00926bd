/*
 * Finishes the unicig_r elements of one worker and corrects them against his tele_cg calendar. The
 * completion first works out one coverage flag over his elements, then walks them again, fills in
 * identifier, deduction flags and family allowances, and writes each one back. The cap of the CIG
 * totals and the worked-day correction are separate passes that read the records afresh, so
 * nothing is held in memory between the entry points. Both archives are walked by key prefix: 34
 * bytes select a worker's records, 36 bytes the days of one element. The elements must already be
 * built, and the cap needs their totals filled in.
 */
#include "filing_engine/cig/unicig_completamento.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "filing_engine/archives/aiuti_paghe.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/archives/settimane_tele_r.hpp"
#include "filing_engine/calendar/calendario_giornaliero.hpp"
#include "filing_engine/cig/unicig_elementi.hpp"
#include "filing_engine/cig/unicig_record.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/lav/unicig_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

namespace ur = pds::unicig_r;
namespace cg = pds::tele_cg;
using core::Dec;

constexpr int LUNGHEZZA_CODICE = 3;
// An element's key up to its own progressive; the calendar days of the element share it up to
// the day number.
constexpr int FINE_CHIAVE_ELEMENTO = ur::UR_PROGRESSIVO_3.offset;
// An element's first 36 bytes are copied straight into a tele_cg key, so both layouts must place
// what follows at the same offset. If a descriptor moves, the build stops here instead of the
// walks reading other days.
static_assert(FINE_CHIAVE_ELEMENTO == cg::TCGGIORNO.offset);
constexpr int LUNGHEZZA_TELE_R = 2048;
constexpr int GIORNI_MESE = 31;
// The worker's elements share the key up to the element progressive.
constexpr int FINE_CHIAVE_LAVORATORE = ur::UR_PROGRESSIVO_2.offset;

namespace dp = pds::dip;

// Only these codes count towards the total that is held against the cap. FDR, AIO and AIS are
// forms that the element builder can give to CDR, AOR and ASR, so a code missing here would leave
// its amount out of the total.
constexpr const char* CODICI_CIG[] = {"COR", "CSR", "CDR", "FDR", "AIO", "AIS", "AOR", "ASR"};

constexpr const char* NOMI_MESI[] = {"Gennaio  ", "Febbraio ", "Marzo    ", "Aprile   ",
                                     "Maggio   ", "Giugno   ", "Luglio   ", "Agosto   ",
                                     "Settembre", "Ottobre  ", "Novembre ", "Dicembre "};

bool vuoto(const char* testo, int n) {
    for (int i = 0; i < n; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

bool codiceCig(const char* codice) {
    for (const char* c : CODICI_CIG)
        if (std::memcmp(codice, c, LUNGHEZZA_CODICE) == 0) return true;
    return false;
}

std::string nomeMese(int mese) {
    if (mese < 1 || mese > 12) return {};
    char cella[10];
    std::memcpy(cella, NOMI_MESI[mese - 1], 9);
    cella[9] = '\0';
    fnRTrim(cella);
    return cella;
}

// The key of the worker's elements of kind `tipo`: family 'U', the kind, bytes 2 to 33 of
// `sorgente`, 1 at 34 and 0 at 36.
std::vector<char> chiaveElementi(char famiglia, char tipo, const char* sorgente) {
    // The bytes not set below stay zero, among them the last progressive, so a walk from this key
    // starts at the lowest element the worker can have with 1 at byte 34.
    std::vector<char> r(LUNGHEZZA_ELEMENTO_UNICIG, 0);
    const char tipoElemento[] = {famiglia, tipo};
    pds::setTesto(r.data(), ur::UR_TIPO, std::string_view(tipoElemento, sizeof tipoElemento));
    std::memcpy(pds::posto(r.data(), ur::UR_MESE), pds::posto(sorgente, ur::UR_MESE),
                static_cast<std::size_t>(FINE_CHIAVE_LAVORATORE - ur::UR_MESE.offset));
    pds::setIntero(r.data(), ur::UR_PROGRESSIVO_2, 1);
    return r;
}

// Walks the elements of `chiave` through the open handle `fd`, calling `f` with each (the record
// may be changed); `f` answers false to end the walk.
template <typename F>
void perElementi(int fd, const std::vector<char>& chiave, F f) {
    // Reading overwrites the buffer, so the walk uses a copy and keeps `chiave` intact for the
    // prefix test. Only the first 34 bytes are compared: both progressives may vary, while the
    // first record of another worker, month or kind ends the walk.
    std::vector<char> r = chiave;
    for (int rc = isam::isamrg(fd, r.data(), 0);
         rc == 0 && std::memcmp(r.data(), chiave.data(), FINE_CHIAVE_LAVORATORE) == 0;
         rc = isam::isamrn(fd, r.data(), 0))
        if (!f(r.data())) return;
}

int giornoData(const char* r, const pds::Campo& campo) {
    // An empty date yields day 0. An element with both dates empty then has the range 0 to 0,
    // which leaves out days 1 to 31.
    const int32_t d = pds::data(r, campo);
    return d == 0 ? 0 : core::dataDaNumero(d).giorno;
}

// Walks the calendar days of the element's range through the open tele_cg handle, calling `f`
// with each; `f` answers false to end the walk.
template <typename F>
void perGiorniElemento(isam::ArchivioAperto& calendario, const char* elemento, F f) {
    const int dal = giornoData(elemento, ur::TUCDATAIN);
    const int al = giornoData(elemento, ur::TUCDATAFINE);
    std::vector<char> g(static_cast<std::size_t>(calendario.lunghezzaRecord()), 0);
    if (g.size() < static_cast<std::size_t>(cg::TCGTIPCOP.fine())) return;
    std::memcpy(g.data(), elemento, FINE_CHIAVE_ELEMENTO);
    pds::setIntero(g.data(), cg::TCGGIORNO, 0);
    for (int rc = calendario.leggiDaChiave(g);
         rc == 0 && std::memcmp(g.data(), elemento, FINE_CHIAVE_ELEMENTO) == 0;
         rc = calendario.leggiSuccessivo(g)) {
        const int giorno = pds::intero(g.data(), cg::TCGGIORNO);
        // Days outside the range are passed over, not taken as the end. For an element from the
        // 10th to the 14th, days 1 to 9 are skipped, 10 to 14 go to `f`, and later ones are read
        // until the key changes.
        if (giorno < dal || giorno > al) continue;
        if (!f(g.data())) return;
    }
}

bool spettacolo(const char* parametri, const char* mtele, const char* dipendente,
                const char* altriDati) {
    if (annoParametri(parametri) < 2015 || fnIsTipoLavoratoreSportSpettacolo(mtele) != 1)
        return false;
    char categoria[3] = {};
    sbCodiceOPredefinito(pds::posto(dipendente, dp::DIP_CATEGORIA),
                         altriDati != nullptr ? pds::posto(altriDati, pds::abuste::AB_CATEGORIA)
                                              : pds::posto(dipendente, dp::DIP_CATEGORIA),
                         categoria);
    return fnIsCategoriaSpettacoloSC_SR_SI_ST(categoria) == 1 ||
           fnIsCategoriaSpettacoloSY_SX_SZ(categoria) == 1;
}

// The CIG totals of an element, over its cells up to the first without code.
template <typename F>
void perTotaliCig(const char* r, F f) {
    for (int i = 0; i < NUMERO_CODICI_EVENTO; ++i) {
        const char* codice = pds::posto(r, ur::UR_EVENTO_CODICE, i);
        // The cells must be filled without gaps, because a blank code ends the count and would
        // hide any total behind it. fnImportiEventiUnicig compacts the codes before it writes an
        // element.
        if (vuoto(codice, LUNGHEZZA_CODICE)) return;
        if (codiceCig(codice)) f(pds::dec(r, ur::UR_EVENTO_IMPORTO, i));
    }
}

// Whether the archive is open; when not, the failure is shown.
bool apertoOSegnalato(const isam::ArchivioAperto& archivio, const std::string& percorso) {
    if (archivio) return true;
    mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
    return false;
}

}  // namespace

int fnSettimaneUnicigCoperte(const char* parametri, const char* mtele, int* coperto, char famiglia,
                             char tipo) {
    std::vector<char> r = chiaveElementi(famiglia, tipo, mtele);
    // The flag is only lowered here, never raised, so the caller must set it to 1 beforehand.
    // Groups with week number 0 are empty and do not count.
    if (UniemensCig_fnMergeSettimane(aziendaParametri(parametri), r.data()) != 1) return *coperto;
    for (int g = 0; g < NUMERO_SETTIMANE_TELE_R; ++g)
        if (pds::intero(r.data(), ur::UR_SETTIMANA_NUMERO, g) != 0 &&
            *pds::posto(r.data(), ur::UR_SETTIMANA_TIPO, g) != '1')
            *coperto = 0;
    return *coperto;
}

int fnGiorniUnicigCoperti(const char* parametri, const char* elemento, int* coperto) {
    isam::ArchivioAperto calendario(percorsoArchivioLav(aziendaParametri(parametri), "tele_cg"),
                                    'r', 'm');
    if (!calendario) return *coperto;
    // One uncovered event day settles the answer, so the walk ends there. Days without events are
    // ignored whatever their coverage type.
    perGiorniElemento(calendario, elemento, [&](const char* g) {
        if (fnGiornoTeleCgHaEventi(g) == 1 && *pds::posto(g, cg::TCGTIPCOP) != '1') {
            *coperto = 0;
            return false;
        }
        return true;
    });
    return *coperto;
}

int fnIdentificativoDaCalendario(const char* parametri, char* elemento) {
    isam::ArchivioAperto calendario(percorsoArchivioLav(aziendaParametri(parametri), "tele_cg"),
                                    'r', 'm');
    if (!calendario) return 0;
    int incontrato = 0;
    // The callback answers true for every day, so a later day overwrites an earlier one: with
    // ticket A on the 10th and B on the 12th, the element ends with B. A day whose codes are all
    // blank changes nothing but still counts as met.
    perGiorniElemento(calendario, elemento, [&](const char* g) {
        incontrato = 1;
        for (int k = 0; k < cg::TCGEVECOD.ripetizioni; ++k) {
            if (vuoto(pds::posto(g, cg::TCGEVECOD, k), LUNGHEZZA_CODICE)) continue;
            *pds::posto(elemento, ur::TUCTIPO) = *pds::posto(g, cg::TCGEVETIP, k);
            std::memcpy(pds::posto(elemento, ur::TUCIDENT), pds::posto(g, cg::TCGEVEID, k),
                        ur::TUCIDENT.lunghezza);
            break;
        }
        return true;
    });
    return incontrato;
}

int fnGiornoEventoNonLavorato(int azienda, const char* elemento) {
    isam::ArchivioAperto calendario(percorsoArchivioLav(azienda, "tele_cg"), 'r', 'm');
    if (!calendario) return 0;
    int trovato = 0;
    perGiorniElemento(calendario, elemento, [&](const char* g) {
        if (fnGiornoTeleCgHaEventi(g) == 1 && *pds::posto(g, cg::TCGLAV) != 'S') trovato = 1;
        return trovato == 0;
    });
    return trovato;
}

void sbMessaggioUnicigMesePrecedente(const char* parametri, const char* dipendente,
                                     const char* elemento) {
    char nome[52] = {};
    base::FieldCat(pds::posto(dipendente, dp::DIP_COGNOME), dp::DIP_COGNOME.lunghezza,
                   pds::posto(dipendente, dp::DIP_NOME), dp::DIP_NOME.lunghezza, nome, 51);
    sbAllTrim(nome);
    const auto data = [&](const pds::Campo& campo) {
        const core::DataCivile d = core::dataDaNumero(pds::data(elemento, campo));
        return fmt::format("{:02d}/{:02d}/{:04d}", d.giorno, d.mese, d.anno);
    };
    char ticket[17] = {};
    std::memcpy(ticket, pds::posto(elemento, ur::TUCIDENT), 16);
    sbAllTrim(ticket);
    const core::DataCivile inizio = core::dataDaNumero(pds::intero(elemento, ur::TUCDATAIN));
    // The last month named comes from the element's first day, with that day's own year: an event
    // begun on 10 December 2023 in the declaration of January 2024 is reported with "Gennaio/2024"
    // and then "Dicembre/2023".
    const std::string testo = fmt::format(
        "Per il dip. {:04d} {}, la sezione Uniemens-Cig e' compilata con l'evento dal {} al {} "
        "ticket {}. L'evento si riferisce al mese precedente quello di calcolo della denuncia "
        "{}/{:04d}, in questo caso si ricorda di indicare il mese {}/{:04d} nella fase di "
        "generazione del flusso Uniemens-Cig.",
        pds::intero(dipendente, dp::DIP_NUMERO), nome, data(ur::TUCDATAIN), data(ur::TUCDATAFINE),
        ticket, nomeMese(meseParametri(parametri)), annoParametri(parametri), nomeMese(inizio.mese),
        inizio.anno);
    fnScriviMessaggioReport(aziendaParametri(parametri), testo.c_str());
}

int fnCompletaElementiUnicig(const char* parametri, const char* mtele, const char* dipendente,
                             const char* supplementare, const char* busta, const char* altriDati,
                             char famiglia, char tipo) {
    const int azienda = aziendaParametri(parametri);
    const bool perGiorni = spettacolo(parametri, mtele, dipendente, altriDati);
    const std::vector<char> chiave = chiaveElementi(famiglia, tipo, mtele);
    const std::string percorso = percorsoArchivioLav(azienda, "unicig_r");

    // One flag holds for all the worker's elements: a single uncovered week or day in one of them
    // keeps the family allowances from every element. It must therefore be settled before the
    // writing walk begins.
    int coperto = 1;
    if (!perGiorni) {
        fnSettimaneUnicigCoperte(parametri, mtele, &coperto, famiglia, tipo);
    } else {
        isam::ArchivioAperto lettura(percorso, 'r', 'm');
        if (lettura)
            perElementi(lettura.handle(), chiave, [&](char* e) {
                return fnGiorniUnicigCoperti(parametri, e, &coperto) != 0;
            });
    }

    isam::ArchivioAperto archivio(percorso, 'u', 'a');
    if (!archivio) return 0;
    const int fd = archivio.handle();
    perElementi(fd, chiave, [&](char* e) {
        if (perGiorni) sbAzzeraSettimaneRecord(e);
        // The identifier has to be in place before the next steps: the allowance item posted
        // through sbImportiANFElemento copies it, and the reminder prints it as the ticket.
        fnIdentificativoDaCalendario(parametri, e);
        // The flags are only raised here; their 'N' comes from the element builder. Three
        // conditions are needed: the master's first deduction field does not begin with 'S', the
        // worker's one does, and some event day was not worked. The calendar is read last, only
        // when the master data allow it.
        if (!pds::inizia(dipendente, dp::DIP_DETRAZIONI, "S") &&
            pds::inizia(dipendente, dp::DIP_DETRAZIONI_LAVORATORE, "S") &&
            fnGiornoEventoNonLavorato(azienda, e) == 1) {
            *pds::posto(e, ur::TUCDETLAV) = 'S';
            *pds::posto(e, ur::TUCDETFAM) = 'S';
        }
        // sbImportiANFElemento adds to the amounts already in the element, so it counts on the
        // zeros set by the builder.
        if (coperto == 1) sbImportiANFElemento(parametri, supplementare, busta, e);
        if (tipo == 'P') sbMessaggioUnicigMesePrecedente(parametri, dipendente, e);
        return fnScriviRecord(fd, e, percorso.c_str()) == 0;
    });
    return 0;
}

int fnQuadraImportiCigUnicig(const char* parametri, const char* mtele, char tipo) {
    const int azienda = aziendaParametri(parametri);
    std::vector<char> teleR(LUNGHEZZA_TELE_R, 0);
    const char tipoTeleR[3] = {'R', tipo, '\0'};
    // The reference record is the worker's tele_r of kind 'RC' or 'RP'; without it there is no cap
    // to apply and the totals stay as they are.
    if (fnEsisteRecordTeleR(azienda, mtele, tipoTeleR, 1, teleR.data()) != 1) return 0;
    const Dec riferimento = pds::dec(teleR.data(), pds::tele_r::TR_RETRIBUZIONE_TEORICA);
    const Dec fattore =
        // The monthly factor of the cap: the 'RP' record's for the month before.
        tipo == 'P' ? pds::dec(teleR.data(), pds::tele_r::TRMP_NUMMENS)
                    : pds::dec(mtele, pds::mtele::MTDNUMMENS);

    std::vector<char> unito(LUNGHEZZA_ELEMENTO_UNICIG, 0);
    std::memcpy(unito.data(), teleR.data(), std::min<std::size_t>(teleR.size(), unito.size()));
    unito[0] = 'U';
    unito[1] = tipo;
    if (UniemensCig_fnMergeSettimane(azienda, unito.data()) != 1) return 0;
    Dec totale;
    perTotaliCig(unito.data(), [&](Dec v) { totale += v; });
    // The cap is one twelfth of the reference amount times the monthly factor, rounded. With 2,400
    // and a factor of 13 it is 2,600, and a merged total of 2,800 leaves an excess of 200.
    const Dec massimale =
        arrotondatoValuta(Dec::dividi(riferimento * fattore, Dec::daIntero(12)), 0);
    if (totale.segno() == 0 || totale <= massimale) return 0;
    const Dec eccedenza = totale - massimale;

    const std::string percorso = percorsoArchivioLav(azienda, "unicig_r");
    isam::ArchivioAperto archivio(percorso, 'u', 'a');
    if (!apertoOSegnalato(archivio, percorso)) return 1;
    const int fd = archivio.handle();
    const std::vector<char> chiave = chiaveElementi('U', tipo, mtele);
    Dec massimo;
    // The first walk only finds the largest CIG total over all the elements, so writing has to
    // wait for a second one. A `massimo` of zero means that none has been taken yet.
    perElementi(fd, chiave, [&](char* e) {
        perTotaliCig(e, [&](Dec v) {
            if (massimo.segno() == 0 || v > massimo) massimo = v;
        });
        return true;
    });
    perElementi(fd, chiave, [&](char* e) {
        for (int i = 0; i < NUMERO_CODICI_EVENTO; ++i) {
            const Dec importo = pds::dec(e, ur::UR_EVENTO_IMPORTO, i);
            if (importo != massimo) continue;
            // The whole excess comes off one cell and both loops end, so it is taken only once.
            // With totals of 1,500 and 1,300 and an excess of 200, the 1,500 becomes 1,300.
            pds::setDec(e, ur::UR_EVENTO_IMPORTO, importo - eccedenza, i);
            fnScriviRecord(fd, e, percorso.c_str());
            return false;
        }
        return true;
    });
    return 0;
}

int sbGiorniLavoratiUnicig(const char* parametri, const char* mtele) {
    const int azienda = aziendaParametri(parametri);
    const int mese = meseParametri(parametri);
    std::array<bool, GIORNI_MESE + 1> corrente{}, precedente{};
    std::vector<char> chiave = chiaveElementi('U', mtele[1], mtele);
    {
        const std::string elementi = percorsoArchivioLav(azienda, "unicig_r");
        isam::ArchivioAperto archivio(elementi, 'r', 'm');
        if (!apertoOSegnalato(archivio, elementi)) return -1;
        perElementi(archivio.handle(), chiave, [&](char* e) {
            const int32_t dal = pds::intero(e, ur::TUCDATAIN);
            const int32_t al = pds::intero(e, ur::TUCDATAFINE);
            if (dal == 0 || al == 0) return true;
            const core::DataCivile inizio = core::dataDaNumero(dal);
            auto* tabella = inizio.mese == mese       ? &corrente
                            : inizio.mese == mese - 1 ? &precedente
                                                      : nullptr;
            if (tabella == nullptr) return true;
            // The start date picks the table, and only the day number of the end date is used. In
            // a March declaration, 10 to 14 March sets cells 10 to 14 of `corrente`, and 24 to 28
            // February sets cells 24 to 28 of `precedente`.
            for (int g = inizio.giorno; g <= core::dataDaNumero(al).giorno && g <= GIORNI_MESE; ++g)
                (*tabella)[static_cast<std::size_t>(g)] = true;
            return true;
        });
    }

    const std::string percorso = percorsoArchivioLav(azienda, "tele_cg");
    isam::ArchivioAperto calendario(percorso, 'u', 'a');
    if (!calendario) return 0;
    std::vector<char> g(static_cast<std::size_t>(calendario.lunghezzaRecord()), 0);
    if (g.size() < static_cast<std::size_t>(cg::TCGTIPCOP.fine())) return 0;
    // The first 34 key bytes are laid out alike in both archives, so the elements' key also finds
    // the worker's days. The zero bytes after them start the walk at his first day, across all his
    // elements.
    std::memcpy(g.data(), chiave.data(), FINE_CHIAVE_LAVORATORE);
    for (int rc = calendario.leggiDaChiave(g);
         rc == 0 && std::memcmp(g.data(), chiave.data(), FINE_CHIAVE_LAVORATORE) == 0;
         rc = calendario.leggiSuccessivo(g)) {
        if (*pds::posto(g.data(), cg::TCGLAV) != 'S') continue;
        const int meseGiorno = pds::intero(g.data(), cg::TCGMESERIF);
        const auto* tabella = meseGiorno == mese       ? &corrente
                              : meseGiorno == mese - 1 ? &precedente
                                                       : nullptr;
        if (tabella == nullptr) continue;
        const int giorno = pds::intero(g.data(), cg::TCGGIORNO);
        const bool segnato =
            giorno >= 1 && giorno <= GIORNI_MESE && (*tabella)[static_cast<std::size_t>(giorno)];
        // A worked day stays so only when an element covers it and it holds an event. In the March
        // case, the 12th with an event keeps 'S', while the 12th without one and the 20th become
        // 'N'. Days of months other than the two tables' are not touched.
        if (segnato && fnGiornoTeleCgHaEventi(g.data()) == 1) continue;
        *pds::posto(g.data(), cg::TCGLAV) = 'N';
        if (fnScriviRecord(calendario.handle(), g.data(), percorso.c_str()) != 0) break;
    }
    return 0;
}

}  // namespace kal::filing
