#include "payslip_engine/testata/definizioni_causali.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/testata/causale_riposi_annui.hpp"
#include "payslip_engine/testata/contratto_azienda.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/foncau.hpp"
#include "platform/descriptors/pag/perca.hpp"
#include "platform/descriptors/pag/tcolf.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/causali_fisse_dipendente.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ca = pds::causa;
namespace bu = pds::buste;
namespace dt = pds::ditte;

constexpr const char* ARCHIVIO_PERCA = "/usr/pag/base/perca";
constexpr const char* ARCHIVIO_FONCAU = "/usr/pag/base/foncau";
constexpr const char* ARCHIVIO_TCOLF = "/usr/pag/base/tcolf";

// The definitions whose personalisation begins with `testo`, in key order (personalisation, then
// code), offered to `prendi` until it takes one: 1 taken (the record in `record`), 0 none, -1 the
// archive could not be opened (error shown). With `soloPrimo` only the first record at or after
// the key is looked at.
template <class Prendi>
int cercaPerPersonalizzazione(const char* testo, char* record, bool soloPrimo, Prendi prendi) {
    isam::ArchivioAperto causa(ARCHIVIO_CAUSA, 'r', 'm');
    if (!causa) {
        sbErroreAperturaArchivio(ARCHIVIO_CAUSA, causa.errore());
        return -1;
    }
    const std::size_t lunghezza = std::strlen(testo);
    std::vector<char> immagine(static_cast<std::size_t>(causa.lunghezzaRecord()), 0);
    if (causa.selezionaChiave(ca::CHIAVE_PERSONALIZZAZIONE) != 0) return 0;
    pds::setTesto(immagine.data(), ca::CA_CLASSE, std::string_view(testo, lunghezza));
    pds::setLettera(immagine.data(), ca::CA_TIPO, '\0');
    pds::setIntero(immagine.data(), ca::CA_CODICE, 0);
    const std::size_t copiati = std::min<std::size_t>(immagine.size(), ca::tracciato.lunghezza);
    for (int rc = causa.leggiDaChiave(immagine); rc == 0; rc = causa.leggiSuccessivo(immagine)) {
        if (!pds::inizia(immagine.data(), ca::CA_CLASSE, std::string_view(testo, lunghezza))) break;
        std::memcpy(record, immagine.data(), copiati);
        if (prendi(immagine.data())) return 1;
        if (soloPrimo) break;
    }
    return 0;
}

int leggiOSegnala(const char* testo, char* record, bool soloPrimo, auto prendi) {
    const int rc = cercaPerPersonalizzazione(testo, record, soloPrimo, prendi);
    if (rc == 1) return 1;
    if (rc == 0) fnSegnalaPersonalizzazioneAssente(testo);
    return 0;
}

}  // namespace

int fnLeggiCausalePersonalizzazione(const char* testo, char* record) {
    return leggiOSegnala(testo, record, true, [](const char*) { return true; });
}

int fnLeggiCausalePersonalizzazioneTipo(const char* testo, char segno, char* record) {
    return leggiOSegnala(testo, record, false,
                         [segno](const char* r) { return pds::lettera(r, ca::CA_SEGNO) == segno; });
}

int fnLeggiCausalePersonalizzazioneCampo(const char* testo, char segno, int posizione,
                                         char carattere, char* record) {
    return leggiOSegnala(testo, record, false, [=](const char* r) {
        if (segno != ' ' && pds::lettera(r, ca::CA_SEGNO) != segno) return false;
        return posizione < 0 || (posizione < ca::tracciato.lunghezza && r[posizione] == carattere);
    });
}

int fnLeggiCausalePersonalizzazioneUnitaTipo(const char* testo, char unita, char segno,
                                             char* record) {
    return leggiOSegnala(testo, record, false, [=](const char* r) {
        return pds::lettera(r, ca::CA_UNITA) == unita && pds::lettera(r, ca::CA_SEGNO) == segno;
    });
}

int fnLeggiCausalePersonalizzazioneDM10(const char* testo, const char* dm10, char* record) {
    bool primo = true;
    bool conTesto = false;
    const std::string_view codice(dm10, strnlen(dm10, ca::CA_CODICE_DM10.lunghezza));
    const int rc = cercaPerPersonalizzazione(testo, record, false, [&](const char* r) {
        primo = false;
        conTesto = true;
        return pds::inizia(r, ca::CA_CODICE_DM10, codice);
    });
    if (rc == 1) return 1;
    if (rc < 0) return 0;
    if (primo || !conTesto) {
        fnSegnalaPersonalizzazioneAssente(testo);
        return 0;
    }
    char messaggio[300];
    std::snprintf(messaggio, sizeof messaggio,
                  "Non \xe8 presente in archivio una causale con personalizzazione \"%s\" e codice "
                  "DM10 \"%s\".",
                  testo, dm10);
    fnMessaggioBusta(13, 23, 0, 12, messaggio);
    return 0;
}

int fnSegnalaPersonalizzazioneAssente(const char* testo) {
    char sei[8];
    std::snprintf(sei, sizeof sei, "%-6.6s", testo);
    isam::ArchivioAperto perca(ARCHIVIO_PERCA, 'r', 'm');
    if (!perca) {
        sbErroreAperturaArchivio(ARCHIVIO_PERCA, perca.errore());
        return 0;
    }
    std::vector<char> record(static_cast<std::size_t>(perca.lunghezzaRecord()), ' ');
    pds::setTesto(record.data(), pds::perca::PE_PERSONALIZZAZIONE, sei);
    const int rc = perca.leggiEsatto(record);
    char messaggio[300];
    if (rc == 0) {
        const std::string_view descrizione = pds::testo(record.data(), pds::perca::PE_DESCRIZIONE);
        std::snprintf(
            messaggio, sizeof messaggio,
            "Non \xe8 presente in archivio una causale con personalizzazione \"%s\" per la "
            "gestione di \"%.*s\".",
            sei, static_cast<int>(descrizione.size()), descrizione.data());
    } else if (rc == isam::ENOREC) {
        std::snprintf(messaggio, sizeof messaggio, "La personalizzazione \"%s\" non esiste.", sei);
    } else {
        std::snprintf(messaggio, sizeof messaggio,
                      "Errore <%d> in lettura archivio : /usr/pag/base/perca", rc);
    }
    return fnMessaggioBusta(13, 23, 0, 12, messaggio);
}

int fnCausaleEsclusaTipoBusta(CalcoloBustaContext* ctx, int codice) {
    if (codice == 0) return 1;
    if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, ctx->recordLavoro, 1) !=
        1)
        return 1;
    const char regola = pds::lettera(ctx->recordLavoro, ca::CA_TIPO_BUSTA);
    const char* busta = ctx->recordBusta;
    const bool base = pds::lettera(busta, bu::BU_GENERE) == 'B';
    const bool aggiuntiva = pds::lettera(busta, bu::BU_GENERE) == 'A';
    const char varieta = pds::lettera(busta, bu::BU_SOTTOGENERE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const char* ditta = ctx->recordDitta;
    bool ammessa = false;
    switch (regola) {
        case '1':
            ammessa = base || aggiuntiva;
            break;
        case '2':
            ammessa = base || (aggiuntiva && varieta == 'N');
            break;
        case '3':
            ammessa = base || (aggiuntiva && (varieta == 'T' || varieta == 'N'));
            break;
        case '4':
            ammessa = base || (aggiuntiva && (varieta == 'Q' || varieta == 'N'));
            break;
        case '5':
            ammessa = (aggiuntiva && varieta == 'T') ||
                      (base && pds::lettera(ditta, dt::DT_TREDICESIMA_IN_BUSTA) == 'B' &&
                       mese == pds::intero(ditta, dt::DT_FINE_MATURAZIONE_13));
            break;
        case '6':
            ammessa = (aggiuntiva && varieta == 'Q') ||
                      (base && pds::lettera(ditta, dt::DT_QUATTORDICESIMA_IN_BUSTA) == 'B' &&
                       mese == pds::intero(ditta, dt::DT_FINE_MATURAZIONE_14));
            break;
        case '7':
            ammessa = aggiuntiva && varieta != 'N';
            break;
        default:
            break;
    }
    return ammessa ? 0 : 1;
}

int fnEsisteCausaleDelFondo(int codice, int fondo, int secondoFondo) {
    isam::ArchivioAperto foncau(ARCHIVIO_FONCAU, 'r', 'm');
    if (!foncau) {
        sbErroreAperturaArchivio(ARCHIVIO_FONCAU, foncau.errore());
        return 0;
    }
    std::vector<char> record(static_cast<std::size_t>(foncau.lunghezzaRecord()), 0);
    pds::setLettera(record.data(), pds::foncau::FC_TIPO, 'A');
    pds::setIntero(record.data(), pds::foncau::FC_FONDO, fondo);
    pds::setIntero(record.data(), pds::foncau::FC_SOTTOCODICE, secondoFondo);
    pds::setIntero(record.data(), pds::foncau::FC_CAUSALE, codice);
    return foncau.leggiEsatto(record) == 0 ? 1 : 0;
}

int fnLeggiTcolf(int anno, char* record) {
    isam::ArchivioAperto tcolf(ARCHIVIO_TCOLF, 'r', 'm');
    if (!tcolf) {
        sbErroreAperturaArchivio(ARCHIVIO_TCOLF, tcolf.errore());
        return -1;
    }
    // A record shorter than the layout would leave the values read past its end.
    if (tcolf.lunghezzaRecord() < pds::tcolf::tracciato.lunghezza) {
        sbErroreAperturaArchivio(ARCHIVIO_TCOLF, isam::ELUNGHEZZA);
        return -1;
    }
    std::vector<char> immagine(static_cast<std::size_t>(tcolf.lunghezzaRecord()), 0);
    pds::setLettera(immagine.data(), pds::tcolf::TCF_TIPO, 'A');
    pds::setIntero(immagine.data(), pds::tcolf::TCF_ANNO, anno);
    if (tcolf.leggiEsatto(immagine) != 0) return 1;
    std::memcpy(record, immagine.data(), static_cast<std::size_t>(pds::tcolf::tracciato.lunghezza));
    return 0;
}

void sbCausaliFondo(CalcoloBustaContext* ctx, char tipoRiga, int* conteggio) {
    namespace fc = pds::foncau;
    namespace rcb = pds::riga_causale_busta;
    if (ctx == nullptr || conteggio == nullptr) return;
    const char* busta = ctx->recordBusta;
    const int fondo = pds::intero(busta, bu::BU_CODICE_FONDO);
    const int secondo = pds::intero(busta, bu::BU_SOTTOCODICE_FONDO);
    if (fondo == 0 || secondo == 0) return;
    isam::ArchivioAperto foncau(ARCHIVIO_FONCAU, 'r', 'm');
    if (!foncau) {
        sbErroreAperturaArchivio(ARCHIVIO_FONCAU, foncau.errore());
        return;
    }
    if (foncau.lunghezzaRecord() < fc::tracciato.lunghezza) {
        sbErroreLetturaArchivio(ARCHIVIO_FONCAU, isam::ELUNGHEZZA);
        return;
    }
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const bool numerata = pds::intero(busta, bu::BU_NUMERO) > 0;
    std::vector<char> record(static_cast<std::size_t>(foncau.lunghezzaRecord()), 0);
    pds::setLettera(record.data(), fc::FC_TIPO, 'A');
    pds::setIntero(record.data(), fc::FC_FONDO, fondo);
    pds::setIntero(record.data(), fc::FC_SOTTOCODICE, secondo);
    pds::setIntero(record.data(), fc::FC_CAUSALE, 0);
    int scartate = 0;
    char definizione[DIMENSIONE_RECORD];
    for (int rc = foncau.leggiDaChiave(record); rc == 0; rc = foncau.leggiSuccessivo(record)) {
        const char* r = record.data();
        if (pds::lettera(r, fc::FC_TIPO) != 'A' || pds::intero(r, fc::FC_FONDO) != fondo ||
            pds::intero(r, fc::FC_SOTTOCODICE) != secondo)
            break;
        const int codice = pds::intero(r, fc::FC_CAUSALE);
        std::memset(definizione, 0, sizeof definizione);
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione, 0) !=
            1)
            continue;
        // A numbered payslip takes no monthly calculated item, unless it is a 'P' one.
        if (numerata && pds::lettera(r, fc::FC_TIPO_RIGA) == 'C' &&
            pds::lettera(definizione, ca::CA_UNITA) == 'M' &&
            pds::lettera(definizione, ca::CA_TIPO_CALCOLO) != 'P')
            continue;
        if (fnCausaleEsclusaTipoBusta(ctx, codice) != 0) continue;
        const int annoVoce = pds::intero(r, fc::FC_ANNO);
        const int meseVoce = pds::intero(r, fc::FC_MESE);
        if ((annoVoce != 0 && annoVoce != anno) || (meseVoce != 0 && meseVoce != mese) ||
            pds::lettera(r, fc::FC_TIPO_RIGA) != tipoRiga)
            continue;
        // The grid is the caller's: never past its last row.
        if (*conteggio < 0 || *conteggio >= riga_causale::NUMERO_RIGHE) {
            ++scartate;
            continue;
        }
        char* destinazione = ctx->righeCausali[*conteggio];
        scriviParola(destinazione, rcb::RCB_CODICE, codice);
        pds::setLettera(destinazione, rcb::RCB_TIPO, tipoRiga);
        pds::setDec(destinazione, rcb::RCB_ORE, pds::dec(r, fc::FC_QUANTITA));
        pds::setDec(destinazione, rcb::RCB_PERCENTUALE, pds::dec(r, fc::FC_PERCENTUALE));
        const core::Dec unitario = pds::dec(r, fc::FC_IMPORTO_UNITARIO);
        pds::setDec(destinazione, rcb::RCB_IMPORTO_UNITARIO, unitario);
        if (ctx->modoCalcolo == 0)
            pds::setLettera(destinazione, rcb::RCB_BLOCCATA, unitario.zero() ? 0 : 1);
        ++*conteggio;
    }
    if (scartate > 0) {
        char testo[200];
        std::snprintf(testo, sizeof testo,
                      "Attenzione !! Tutte le righe della busta sono occupate: %d causali del "
                      "fondo non sono state inserite",
                      scartate);
        sbErroreBusta(99, testo);
    }
}

void sbCausaliPreimpostate(CalcoloBustaContext* ctx, char tipoRiga, int* conteggio) {
    namespace rcb = pds::riga_causale_busta;
    if (ctx == nullptr || conteggio == nullptr || ctx->recordBusta == nullptr) return;
    const char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const bool numerata = pds::intero(busta, bu::BU_NUMERO) > 0;
    const int fondo = pds::intero(busta, bu::BU_CODICE_FONDO);
    const int secondo = pds::intero(busta, bu::BU_SOTTOCODICE_FONDO);
    const bool nuovoCalcolo =
        fnIsNuovoCalcoloContributiCassaEdile(
            busta, ctx->datiBusteCE, std::atoi(ctx->codiceDittaTesto), ctx->modoCalcolo) != 0;
    int scartate = 0;
    char definizione[DIMENSIONE_RECORD];
    for (const auto& voce : ctx->tabelle.cassaEdile.causali) {
        if (voce.codice == 0) continue;
        std::memset(definizione, 0, sizeof definizione);
        if (labor::svc4::LeggiArchivioLire_Euro(voce.codice, 0, ' ', ARCHIVIO_CAUSA, definizione,
                                                0) != 1)
            continue;
        // A numbered payslip takes no monthly calculated item, unless it is a 'P' one.
        if (numerata && voce.carattere == 'C' && pds::lettera(definizione, ca::CA_UNITA) == 'M' &&
            pds::lettera(definizione, ca::CA_TIPO_CALCOLO) != 'P')
            continue;
        if (fondo != 0 && secondo != 0 && fnEsisteCausaleDelFondo(voce.codice, fondo, secondo) != 0)
            continue;
        if (nuovoCalcolo && fnIsCausaleRiposiAnnui(definizione) != 0) continue;
        if (fnCausaleEsclusaTipoBusta(ctx, voce.codice) != 0) continue;
        // The slot holds the year, then the month, it is valid for.
        const int annoVoce = voce.interi[0];
        const int meseVoce = voce.interi[1];
        if ((annoVoce != 0 && annoVoce != anno) || (meseVoce != 0 && meseVoce != mese) ||
            voce.carattere != tipoRiga)
            continue;
        // The grid is the caller's: never past its last row.
        if (*conteggio < 0 || *conteggio >= riga_causale::NUMERO_RIGHE) {
            ++scartate;
            continue;
        }
        char* destinazione = ctx->righeCausali[*conteggio];
        scriviParola(destinazione, rcb::RCB_CODICE, voce.codice);
        pds::setLettera(destinazione, rcb::RCB_TIPO, tipoRiga);
        // The slot's values are the quantity, the percentage and the unit value, in this order.
        for (const auto& [campo, valore] :
             {std::pair{&rcb::RCB_ORE, 0}, std::pair{&rcb::RCB_PERCENTUALE, 1},
              std::pair{&rcb::RCB_IMPORTO_UNITARIO, 2}})
            std::memcpy(pds::posto(destinazione, *campo), voce.valori[valore], 7);
        if (ctx->modoCalcolo == 0)
            pds::setLettera(destinazione, rcb::RCB_BLOCCATA,
                            pds::dec(destinazione, rcb::RCB_IMPORTO_UNITARIO).zero() ? 0 : 1);
        ++*conteggio;
    }
    if (scartate > 0) {
        char testo[200];
        std::snprintf(testo, sizeof testo,
                      "Attenzione !! Tutte le righe della busta sono occupate: %d causali "
                      "preimpostate della cassa edile non sono state inserite",
                      scartate);
        sbErroreBusta(99, testo);
    }
}

bool leggiDefinizioneCausale(int codice, std::vector<char>& definizione) {
    definizione.assign(DIMENSIONE_RECORD, '\0');
    return codice > 0 && labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA,
                                                             definizione.data(), 1) >= 1;
}

}  // namespace kal::payslip
