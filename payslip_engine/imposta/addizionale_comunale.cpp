#include "payslip_engine/imposta/addizionale_comunale.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/testata/guardie_fiscali.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/comuni.hpp"
#include "platform/descriptors/base/taddcom.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace ta = pds::taddcom;
using core::Dec;

constexpr const char* ARCHIVIO_TADDCOM = "/usr/base/taddcom";
constexpr const char* ARCHIVIO_COMUNI = "/usr/base/comuni";
// The municipal surcharge exists from 1999: no table is looked for before it.
constexpr int PRIMO_ANNO_ADDIZIONALE = 1999;

bool vuoto(std::string_view codice) {
    return codice.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

// A name of the tables, without trailing blanks.
std::string nome(std::string_view testo) {
    std::string n(testo.substr(0, 40));
    while (!n.empty() && (n.back() == ' ' || n.back() == '\0'))
        n.pop_back();
    return n;
}

std::vector<char> chiaveTaddcom(const isam::ArchivioAperto& a, std::string_view comune, int anno,
                                char tipo, int numero) {
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), 0);
    pds::setTesto(r.data(), ta::TA_COMUNE, comune);
    pds::setIntero(r.data(), ta::TA_ANNO, anno);
    pds::setLettera(r.data(), ta::TA_TIPO, tipo);
    pds::setIntero(r.data(), ta::TA_PROGRESSIVO, numero);
    return r;
}

// The municipality's name from the municipalities archive; empty when it is not there.
std::string nomeComune(std::string_view comune) {
    isam::ArchivioAperto comuni(ARCHIVIO_COMUNI, 'r', 'm');
    if (!comuni) {
        sbErroreAperturaArchivio(ARCHIVIO_COMUNI, comuni.errore());
        return {};
    }
    std::vector<char> r(static_cast<std::size_t>(comuni.lunghezzaRecord()), 0);
    pds::setTesto(r.data(), pds::comuni::CO_CODICE, comune);
    if (comuni.leggiEsatto(r) != 0) return {};
    return nome(pds::testo(r.data(), pds::comuni::CO_NOME));
}

// Whether the user is told about a missing table: on a payslip that can still change, when the
// surcharge is settled in it (the end of the employment, the adjustment month, or December for a
// company that does not defer the adjustment).
bool avvisare(const CalcoloBustaContext* ctx, int livello) {
    const char* busta = ctx->recordBusta;
    if (livello == 0 || fnIsBustaAggiornata(busta) != 0) return false;
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int differito = pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO);
    return pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S' || mese == differito ||
           (mese == 12 && differito == 0);
}

void avviso(const char* testo) {
    fnMessaggioBusta(12, 18, 0, 12, testo);
}

// The accounting year of the table: the year the other data hold, or the payslip's year (the
// year before for the year-end adjustment of January or February, and for adjustment kind 5).
int annoTabella(const CalcoloBustaContext* ctx, const char* altriDati) {
    const char* busta = ctx->recordBusta;
    const int mese = pds::intero(busta, bu::BU_MESE);
    const bool differito =
        (mese == 1 || mese == 2) && mese == pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO);
    const int salvato =
        altriDati != nullptr ? pds::intero(altriDati, ab::AB_ANNO_ADDIZIONALE_COMUNALE) : 0;
    if (salvato != 0)
        return salvato +
               (differito && pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S' ? 1 : 0);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    return differito || ctx->tipoConguaglio == 5 ? anno - 1 : anno;
}

}  // namespace

int fnCalcolaAddizionaleComunale(CalcoloBustaContext* ctx, const char* anagrafica, char* busta,
                                 char* altriDati, const char* aliquote, int tipo, int anno,
                                 const char* reddito, char* importo, char* esenzione, int livello) {
    (void)anagrafica;
    (void)busta;
    const std::string_view comune = pds::testo(aliquote, ta::TA_COMUNE);
    const Dec aliquota = pds::dec(aliquote, ta::TA_ALIQUOTA);
    Dec::daIntero(0).salva(importo, 7);

    // A municipality that grants exemptions by type (kind "2" records of the year) needs the
    // type's own rules, which this engine does not compute: the payslip is not given a figure
    // that could be wrong.
    int speciale = tipo;
    if (speciale == 0) {
        isam::ArchivioAperto taddcom(ARCHIVIO_TADDCOM, 'r', 'm');
        if (!taddcom) {
            sbErroreAperturaArchivio(ARCHIVIO_TADDCOM, taddcom.errore());
            return -1;
        }
        std::vector<char> r = chiaveTaddcom(taddcom, comune, anno, '2', 1);
        if (taddcom.leggiDaChiave(r) == 0 && pds::testo(r.data(), ta::TA_COMUNE) == comune &&
            pds::intero(r.data(), ta::TA_ANNO) == anno &&
            pds::lettera(r.data(), ta::TA_TIPO) == '2')
            speciale = pds::intero(r.data(), ta::TA_PROGRESSIVO);
    }
    if (speciale != 0) {
        char testo[300];
        std::snprintf(testo, sizeof testo,
                      "Per il comune: %.40s\nil calcolo dell'addizionale comunale di tipo %d non "
                      "e' ancora disponibile: l'addizionale comunale non e' stata calcolata.",
                      nome(pds::testo(aliquote, ta::TA_DESCRIZIONE)).c_str(), speciale);
        sbErroreBusta(99, testo);
        return -1;
    }

    const Dec imponibile = Dec::carica(reddito, 7);
    const Dec soglia = pds::dec(aliquote, ta::TA_SOGLIA_ESENZIONE);
    if (soglia != Dec{} && imponibile <= soglia) *esenzione = 'S';

    if (aliquota > Dec{}) {
        if (*esenzione != 'S') {
            (Dec::dividi(imponibile * aliquota, Dec::daIntero(100))).salva(importo, 7);
        }
    } else if (aliquota == Dec{}) {
        if (livello != 0) {
            char testo[300];
            std::snprintf(testo, sizeof testo,
                          "Per il comune: %40.40s\nnon \xe8 presente l'aliquota di calcolo "
                          "dell'addizionale comunale, pertanto non sar\xe0 calcolata alcuna "
                          "addizionale comunale.",
                          nome(pds::testo(aliquote, ta::TA_DESCRIZIONE)).c_str());
            avviso(testo);
            if (altriDati != nullptr)
                pds::setIntero(altriDati, ab::AB_ANNO_SENZA_ALIQUOTA_COMUNALE, anno);
        } else if (altriDati != nullptr) {
            pds::setIntero(altriDati, ab::AB_ANNO_SENZA_ALIQUOTA_COMUNALE, 0);
        }
    }
    labor::svc4::fnArrotondLire_EuroW32(importo, 0, valoriModulo().flagValuta);
    return 0;
}

int fnAddizionaleComunaleDelComune(CalcoloBustaContext* ctx, const char* comune, int tipo,
                                   char* importo, char* esenzione, const char* reddito,
                                   char* altriDati, int livello) {
    char* busta = ctx->recordBusta;
    const std::string_view codice(comune, strnlen(comune, 4));
    if (vuoto(codice)) return 0;
    const char conguaglio = pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE);
    if (conguaglio != 'C' && pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) != 'S') return 0;
    if ((pds::lettera(busta, bu::BU_STATO_RAPPORTO) == '5' ||
         pds::lettera(ctx->anagraficaDipendente, dip::DIP_POSIZIONE) == '5') &&
        fnIsBustaSecondaria(busta) != 0)
        return 0;

    const int anno = annoTabella(ctx, altriDati);
    isam::ArchivioAperto taddcom(ARCHIVIO_TADDCOM, 'r', 'm');
    if (!taddcom) {
        sbErroreAperturaArchivio(ARCHIVIO_TADDCOM, taddcom.errore());
        return 0;
    }
    // The rates record of the year, or the latest of an earlier year.
    std::vector<char> aliquote = chiaveTaddcom(taddcom, codice, anno, '1', 0);
    int trovato = taddcom.leggiEsatto(aliquote) == 0 ? anno : 0;
    for (int a = anno - 1; trovato == 0 && a >= PRIMO_ANNO_ADDIZIONALE; --a) {
        aliquote = chiaveTaddcom(taddcom, codice, a, '1', 0);
        if (taddcom.leggiEsatto(aliquote) == 0) trovato = a;
    }
    const bool messaggi = avvisare(ctx, livello);
    if (trovato == 0) {
        if (messaggi) {
            char testo[300];
            std::snprintf(testo, sizeof testo,
                          "Per il comune: %40.40s\nnon \xe8 presente alcuna Tabella Addiz. "
                          "Comunale utile per l'elaborazione della busta.",
                          nomeComune(codice).c_str());
            avviso(testo);
        }
        return 0;
    }
    if (trovato != anno && messaggi) {
        char testo[400];
        std::snprintf(testo, sizeof testo,
                      "Per il comune: %40.40s\nnon \xe8 presente la Tabella Addiz. Comunali "
                      "relativa all'anno di elaborazione della busta paga, pertanto verr\xe0 "
                      "utilizzata la tabella Addiz. Comunali relativa all'anno: %d.",
                      nome(pds::testo(aliquote.data(), ta::TA_DESCRIZIONE)).c_str(), trovato);
        avviso(testo);
    }
    *esenzione = ' ';
    const int esito = fnCalcolaAddizionaleComunale(ctx, ctx->anagraficaDipendente, busta, altriDati,
                                                   aliquote.data(), tipo, trovato, reddito, importo,
                                                   esenzione, livello);
    if (esito < 1 && altriDati != nullptr &&
        pds::intero(altriDati, ab::AB_ANNO_ADDIZIONALE_COMUNALE) == 0)
        pds::setIntero(altriDati, ab::AB_ANNO_ADDIZIONALE_COMUNALE, trovato);
    return 1;
}

int passoAddizionaleComunaleBusta(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti) {
    const char* busta = ctx->recordBusta;
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    // The year-end adjustment of January or February settles the year before: its municipality
    // is the one of that year's master.
    const bool annoPrecedente = ((mese == 1 || mese == 2) &&
                                 mese == pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO) &&
                                 pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) != 'S') ||
                                ctx->tipoConguaglio == 5;
    std::vector<char> precedente;
    const char* anagrafica = ctx->anagraficaDipendente;
    if (annoPrecedente) {
        precedente.assign(DIMENSIONE_RECORD, 0);
        if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(
                precedente.data(), anno - 1, pds::intero(busta, bu::BU_DIPENDENTE), 1, 1) == 0)
            anagrafica = precedente.data();
        else
            anagrafica = nullptr;
    }
    char comune[5] = "    ";
    int tipo = 0;
    if (anagrafica != nullptr) {
        const bool fiscale = !vuoto(pds::testo(anagrafica, dip::DIP_COMUNE));
        std::memcpy(comune, pds::posto(anagrafica, fiscale ? dip::DIP_COMUNE : dip::DIP_COMUNE_2),
                    4);
        tipo = pds::intero(anagrafica, fiscale ? dip::DIP_NUMERO_COMUNE : dip::DIP_NUMERO_COMUNE_2);
    }
    char importo[7] = {};
    char esenzione = ' ';
    char* altriDati = argomenti.altriDati;
    if (fnAddizionaleComunaleDelComune(ctx, comune, tipo, importo, &esenzione,
                                       pds::posto(ctx->recordBusta, bu::BU_IMPONIBILE_ADDIZIONALI),
                                       altriDati, 1) != 0 &&
        altriDati != nullptr)
        ctx->addizionaleComunale.annoTabella =
            pds::intero(altriDati, ab::AB_ANNO_ADDIZIONALE_COMUNALE);
    if (altriDati != nullptr && pds::intero(altriDati, ab::AB_ANNO_ADDIZIONALE_COMUNALE) == 0)
        pds::setIntero(altriDati, ab::AB_ANNO_ADDIZIONALE_COMUNALE,
                       ctx->addizionaleComunale.annoTabella);
    return 0;
}

}  // namespace kal::payslip
