#include "payslip_engine/causali/impostazione_righe.hpp"

#include <cstdio>
#include <cstring>
#include <string>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/perca.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace rcb = pds::riga_causale_busta;
namespace ca = pds::causa;
namespace bu = pds::buste;
using core::Dec;

constexpr int RIGHE = riga_causale::NUMERO_RIGHE;
constexpr const char* ARCHIVIO_PERCA = "/usr/pag/base/perca";

// The parental-leave restitution items stay as set: the automatic valuation must not redo them.
bool restituzioneCongedo(int codice) {
    return codice == 10618 || codice == 10619;
}

// The row holding the code, else the first free row; -1 when neither.
int rigaDelCodice(const CalcoloBustaContext* ctx, int codice) {
    int libera = -1;
    for (int n = 0; n < RIGHE; ++n) {
        const int c = codiceRiga(ctx, n);
        if (c == codice) return n;
        if (c <= 0 && libera < 0) libera = n;
    }
    return libera;
}

// The first row whose personalisation begins with the text (its length, at most 6), else the
// first free row; -1 when neither.
int rigaDellaPersonalizzazione(const CalcoloBustaContext* ctx, const char* testo) {
    const std::size_t lunghezza = strnlen(testo, rcb::RCB_PERSONALIZZAZIONE.lunghezza);
    for (int n = 0; n < RIGHE; ++n)
        if (codiceRiga(ctx, n) > 0 &&
            std::memcmp(pds::posto(riga(ctx, n), rcb::RCB_PERSONALIZZAZIONE), testo, lunghezza) ==
                0)
            return n;
    for (int n = 0; n < RIGHE; ++n)
        if (codiceRiga(ctx, n) <= 0) return n;
    return -1;
}

// The row holding that personalisation (six characters) with that sign, else the first free row.
int rigaPersonalizzazioneSegno(const CalcoloBustaContext* ctx, const char* personalizzazione,
                               char segno) {
    std::string codice(personalizzazione, strnlen(personalizzazione, 6));
    codice.resize(rcb::RCB_PERSONALIZZAZIONE.lunghezza, ' ');
    for (int n = 0; n < RIGHE; ++n)
        if (codiceRiga(ctx, n) > 0 &&
            pds::testo(riga(ctx, n), rcb::RCB_PERSONALIZZAZIONE) == codice &&
            pds::lettera(riga(ctx, n), rcb::RCB_SEGNO) == segno)
            return n;
    for (int n = 0; n < RIGHE; ++n)
        if (codiceRiga(ctx, n) <= 0) return n;
    return -1;
}

// The amount of the row: negated for a deduction.
void scriviImporto(char* r, const char* importo) {
    Dec valore = Dec::carica(importo, 7);
    if (pds::lettera(r, rcb::RCB_SEGNO) == '-') valore = -valore;
    pds::setDec(r, rcb::RCB_IMPORTO, valore);
}

// The row of the code (steps shared by the two setters by code): cleared, filled and valued.
int impostaPerCodice(CalcoloBustaContext* ctx, int codice, char tipoRiga, const char* quantita,
                     const char* unitario, const char* importo, int forza,
                     bool bloccaRestituzioni) {
    const int n = rigaDelCodice(ctx, codice);
    if (n < 0) return RIGHE;
    if (pds::lettera(riga(ctx, n), rcb::RCB_BLOCCATA) != 0 && forza == 0) return 0;
    fnEliminaRigaCausale(ctx, n);
    char definizione[DIMENSIONE_RECORD] = {};
    const int letto =
        labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione, 0);
    if (letto <= 0) return letto;
    if (const int esclusa = fnCausaleEsclusaTipoBusta(ctx, codice); esclusa != 0) return esclusa;
    sbImpostaRigaDaDefinizione(ctx, n, definizione, tipoRiga);
    char* r = riga(ctx, n);
    if (quantita != nullptr) std::memcpy(pds::posto(r, rcb::RCB_ORE), quantita, 7);
    std::memcpy(pds::posto(r, rcb::RCB_IMPORTO_UNITARIO), unitario, 7);
    scriviImporto(r, importo);
    pds::setLettera(r, rcb::RCB_BLOCCATA,
                    bloccaRestituzioni && restituzioneCongedo(codice) ? 1 : 0);
    sbCompattaRigheCausali(ctx);
    return 0;
}

// Clears the chosen row, reads the definition of the personalisation and sign, fills the row
// when the payslip admits it, rounds the amount in place and writes it locked.
int impostaPersonalizzazioneBloccata(CalcoloBustaContext* ctx, int n, const char* personalizzazione,
                                     char segno, bool conSegno, const char* quantita,
                                     const char* unitario, char* importo) {
    if (n < 0) return 0;
    fnEliminaRigaCausale(ctx, n);
    char definizione[DIMENSIONE_RECORD] = {};
    const int letto =
        conSegno ? fnLeggiCausalePersonalizzazioneTipo(personalizzazione, segno, definizione)
                 : fnLeggiCausalePersonalizzazione(personalizzazione, definizione);
    if (letto != 1) return 0;
    if (const int esclusa = fnCausaleEsclusaTipoBusta(ctx, pds::intero(definizione, ca::CA_CODICE));
        esclusa != 0)
        return esclusa;
    sbImpostaRigaDaDefinizione(ctx, n, definizione, 'C');
    labor::svc4::fnArrotondLire_EuroW32(importo, 0, valoriModulo().flagValuta);
    char* r = riga(ctx, n);
    if (quantita != nullptr) std::memcpy(pds::posto(r, rcb::RCB_ORE), quantita, 7);
    std::memcpy(pds::posto(r, rcb::RCB_IMPORTO_UNITARIO), unitario != nullptr ? unitario : importo,
                7);
    std::memcpy(pds::posto(r, rcb::RCB_IMPORTO), importo, 7);
    pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
    sbCompattaRigheCausali(ctx);
    return 0;
}

}  // namespace

int fnImpostaRigaCausaleDaCodice(CalcoloBustaContext* ctx, const char* /*record*/, int codice,
                                 char tipoRiga, const char* quantita, const char* unitario,
                                 const char* importo, int forza) {
    if (Dec::carica(unitario, 7).zero() && Dec::carica(importo, 7).zero()) return 0;
    return impostaPerCodice(ctx, codice, tipoRiga, quantita, unitario, importo, forza, true);
}

int fnImpostaRigaCausaleDaPersonalizzazione(CalcoloBustaContext* ctx, const char* busta,
                                            const char* testo, char* importo, int soloSegnalati) {
    if (pds::lettera(busta, bu::BU_FLAG_CALCOLO) == 'N') return 0;
    // The C data of the year the payslip's half-year belongs to: from July the payslip's year,
    // before July the year before.
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int anno = pds::intero(busta, bu::BU_ANNO) - (mese >= 7 ? 0 : 1);
    std::string datiC(static_cast<std::size_t>(pds::dipc::tracciato.lunghezza), '\0');
    if (const int rc = labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
            datiC.data(), anno, pds::intero(busta, bu::BU_DIPENDENTE), 1, 1);
        rc != 0)
        return rc;
    if (soloSegnalati != 0 && pds::lettera(datiC, pds::dipc::DC_1540) != 'S') return soloSegnalati;

    const int n = rigaDellaPersonalizzazione(ctx, testo);
    if (n < 0) return 0;
    fnEliminaRigaCausale(ctx, n);
    Dec valore = Dec::carica(importo, 7);
    if (valore.zero()) return 0;
    const char segno = valore > Dec{} ? '-' : '+';
    char definizione[DIMENSIONE_RECORD] = {};
    if (fnLeggiCausalePersonalizzazioneTipo(testo, segno, definizione) != 1) return 0;
    if (const int esclusa = fnCausaleEsclusaTipoBusta(ctx, pds::intero(definizione, ca::CA_CODICE));
        esclusa != 0)
        return esclusa;
    sbImpostaRigaDaDefinizione(ctx, n, definizione, 'C');
    if (valore < Dec{}) {
        valore = -valore;
        valore.salva(importo, 7);
    }
    char* r = riga(ctx, n);
    pds::setDec(r, rcb::RCB_ORE, Dec{});
    std::memcpy(pds::posto(r, rcb::RCB_IMPORTO_UNITARIO), importo, 7);
    scriviImporto(r, importo);
    pds::setLettera(r, rcb::RCB_BLOCCATA, 0);
    sbCompattaRigheCausali(ctx);
    return 0;
}

int fnImpostaRigaCausalePersonalizzazioneSegno(CalcoloBustaContext* ctx,
                                               const char* personalizzazione, char segno,
                                               char* importo) {
    return impostaPersonalizzazioneBloccata(
        ctx, rigaPersonalizzazioneSegno(ctx, personalizzazione, segno), personalizzazione, segno,
        true, nullptr, nullptr, importo);
}

int fnImpostaRigaCausaleConmar(CalcoloBustaContext* ctx, const char* quantita,
                               const char* unitario, char* importo) {
    return impostaPersonalizzazioneBloccata(ctx, rigaDellaPersonalizzazione(ctx, "CONMAR"),
                                            "CONMAR", ' ', false, quantita, unitario, importo);
}

void sbMessaggioPersonalizzazioneMancante(const char* personalizzazione, const char* etichetta,
                                          char carattere) {
    char codice[8];
    std::snprintf(codice, sizeof codice, "%-6.6s", personalizzazione);
    const int fd = isam::isamoo(ARCHIVIO_PERCA, 'r', 'm');
    if (fd < 0) {
        sbErroreAperturaArchivio(ARCHIVIO_PERCA, isam::get_iserrno());
        return;
    }
    char record[DIMENSIONE_RECORD] = {};
    pds::setTesto(record, pds::perca::PE_PERSONALIZZAZIONE, codice);
    char testo[400];
    if (isam::isamrk(fd, record, 0) == 0) {
        const std::string descrizione(pds::testo(record, pds::perca::PE_DESCRIZIONE));
        std::snprintf(testo, sizeof testo,
                      "Non \xe8 presente in archivio una causale con personalizzazione \"%s\" con "
                      "%s '%c' per la gestione di \"%s\".",
                      codice, etichetta, carattere, descrizione.c_str());
    } else if (const int errore = isam::get_iserrno(); errore == isam::ENOREC) {
        std::snprintf(testo, sizeof testo, "La personalizzazione \"%s\" non esiste.", codice);
    } else {
        std::snprintf(testo, sizeof testo, "Errore <%d> in lettura archivio : %s", errore,
                      ARCHIVIO_PERCA);
    }
    isam::isamcl(fd);
    fnMessaggioBusta(13, 23, 0, 12, testo);
}

int sbImpostaRigaCausaleCodice(CalcoloBustaContext* ctx, const char* /*busta*/, int codice,
                               const char* quantita, const char* unitario, const char* importo) {
    // A missing definition or an item the payslip does not admit leaves the row cleared, with
    // the reader's own message as the only report.
    impostaPerCodice(ctx, codice, 'C', quantita, unitario, importo, 0, false);
    return 0;
}

int fnRimuoviRigheCodiceCausale(CalcoloBustaContext* ctx, int codice) {
    bool rimossa = false;
    for (int n = 0; n < RIGHE; ++n) {
        if (codiceRiga(ctx, n) != codice || pds::lettera(riga(ctx, n), rcb::RCB_BLOCCATA) != 0)
            continue;
        fnEliminaRigaCausale(ctx, n);
        rimossa = true;
    }
    if (!rimossa) return 0;
    sbCompattaRigheCausali(ctx);
    return 1;
}

// The row setter of a personalisation: the row stands when it carries the personalisation.
int fnImpostaRigaCausalePersonalizzazione(CalcoloBustaContext* ctx, char* importo,
                                          const char* personalizzazione) {
    const int n = rigaDellaPersonalizzazione(ctx, personalizzazione);
    if (n < 0) return 0;
    impostaPersonalizzazioneBloccata(ctx, n, personalizzazione, ' ', false, nullptr, nullptr,
                                     importo);
    return fnTrovaRigaPersonalizzazione(ctx, personalizzazione) >= 0 ? 1 : 0;
}

}  // namespace kal::payslip
