#include "payslip_engine/contesto/copia_variazione.hpp"

#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "platform/base/file.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/varbu.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustece.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace vb = pds::varbu;

void errore(const char* formato, int codice) {
    char testo[160];
    std::snprintf(testo, sizeof testo, formato, codice);
    sbErroreBusta(99, testo);
}

// Adds the copy, or rewrites it when the key is there: 0 written, else the record manager's error.
int scriviCopia(isam::ArchivioAperto& varbu, const std::vector<char>& r) {
    int rc = varbu.aggiungi(r);
    if (rc == isam::EDUPL) rc = varbu.riscrivi(r);
    return rc;
}

}  // namespace

std::string fnPercorsoVarbu() {
    return env::KalGetEnv32("HOME") + "/varbu";
}

std::vector<char> fnRecordVarbu(char lettera, const char* busta, const char* dati, int lunghezza) {
    std::vector<char> r(static_cast<std::size_t>(vb::tracciato.lunghezza), '\0');
    if (dati != nullptr) std::memcpy(r.data(), dati, static_cast<std::size_t>(lunghezza));
    pds::setLettera(r.data(), vb::VB_TIPO, lettera);
    pds::setIntero(r.data(), vb::VB_ANNO, pds::intero(busta, bu::BU_ANNO));
    pds::setIntero(r.data(), vb::VB_DIPENDENTE, pds::intero(busta, bu::BU_DIPENDENTE));
    pds::setIntero(r.data(), vb::VB_MESE, pds::intero(busta, bu::BU_MESE));
    pds::setLettera(r.data(), vb::VB_GENERE, pds::lettera(busta, bu::BU_GENERE));
    pds::setIntero(r.data(), vb::VB_NUMERO, pds::intero(busta, bu::BU_NUMERO));
    return r;
}

int fnCreaArchivioVarbu() {
    // The archive of an earlier variation goes whole, its files with it.
    const std::string percorso = fnPercorsoVarbu();
    sbCancellaFileTemp(percorso.c_str());
    base::MCopy("/usr/pag/base/idx/varbu.*", env::KalGetEnv32("HOME").c_str());
    isam::ArchivioAperto prova(percorso, 'u', 'm');
    if (!prova) {
        errore("Errore <%d> in apertura file: varbu", prova.errore());
        return 1;
    }
    return 0;
}

int fnSalvaCopiaBustaVarbu(CalcoloBustaContext* ctx, char* busta) {
    isam::ArchivioAperto varbu(fnPercorsoVarbu(), 'u', 'a');
    if (!varbu) {
        errore("Errore <%d> in apertura file: varbu", varbu.errore());
        return 1;
    }
    pds::setIntero(busta, bu::BU_TIPO_CONGUAGLIO, ctx->tipoConguaglio);
    // The copy is the payslip as stored, so that an undo puts back what the archive held: the
    // payslip in memory has already been marked by the opening.
    std::vector<char> memorizzata(busta, busta + bu::tracciato.lunghezza);
    {
        isam::ArchivioAperto buste("buste", 'r', 'm');
        std::vector<char> letta = memorizzata;
        if (buste && buste.leggiEsatto(letta) == 0) {
            memorizzata = letta;
            pds::setIntero(memorizzata.data(), bu::BU_TIPO_CONGUAGLIO, ctx->tipoConguaglio);
        }
    }
    if (const int rc = scriviCopia(
            varbu, fnRecordVarbu('B', busta, memorizzata.data(), bu::tracciato.lunghezza));
        rc != 0) {
        errore("Errore <%d> in scrittura file: varbu", rc);
        return 1;
    }

    std::vector<char> causali(static_cast<std::size_t>(cb::tracciato.lunghezza), '\0');
    {
        isam::ArchivioAperto cbuste("cbuste", 'r', 'm');
        if (!cbuste) {
            errore("Errore <%d> in apertura file: cbuste", cbuste.errore());
            return 1;
        }
        pds::copia(causali.data(), busta, bu::BU_ANNO);
        pds::copia(causali.data(), busta, bu::BU_DIPENDENTE);
        pds::copia(causali.data(), busta, bu::BU_MESE);
        pds::copia(causali.data(), busta, bu::BU_GENERE);
        pds::copia(causali.data(), busta, bu::BU_NUMERO);
        pds::setLettera(causali.data(), cb::CB_TIPO, 'C');
        if (const int rc = cbuste.leggiEsatto(causali); rc != 0) {
            errore("Errore <%d> in lettura file: cbuste", rc);
            return 1;
        }
    }
    if (const int rc =
            scriviCopia(varbu, fnRecordVarbu('C', busta, causali.data(), cb::tracciato.lunghezza));
        rc != 0) {
        errore("Errore <%d> in scrittura file: varbu", rc);
        return 1;
    }

    // The companions, each read for the payslip by its reader and copied as read.
    struct Compagno {
        char lettera;
        int (*lettore)(const char*, char*, int, int);
        int modo;
        int lunghezza;
        const char* messaggio;
    };
    const Compagno compagni[] = {
        {'D', labor::files::fnLAVAccessoAltriDatiBustaW32, 1, pds::abuste::tracciato.lunghezza,
         "Errore <%d> in scrittura file: varbu"},
        {'E', labor::files::fnLAVAccessoDatiNuovoConguaglioW32, 1, pds::abuste::tracciato.lunghezza,
         "Errore <%d> in scrittura file: varbu"},
        {'R', labor::files::fnLAVAccessoDatiArchivioRBusteW32, 1, pds::rbuste::tracciato.lunghezza,
         "Errore <%d> in scrittura file: varbu"},
        {'S', labor::files::fnLAVAccessoDatiArchivioSBusteW32, 5, pds::sbuste::tracciato.lunghezza,
         "Errore <%d> in scrittura file: varbu (S)"},
        {'F', labor::files::fnLAVAccessoDatiArchivioBusteCE_W32, 5,
         pds::bustece::tracciato.lunghezza, "Errore <%d> in scrittura file: varbu (CE)"},
    };
    std::vector<char> dati(static_cast<std::size_t>(vb::tracciato.lunghezza));
    for (const Compagno& c : compagni) {
        std::fill(dati.begin(), dati.end(), '\0');
        if (c.lettore(busta, dati.data(), c.modo, 0) != 0) return 1;
        if (const int rc =
                scriviCopia(varbu, fnRecordVarbu(c.lettera, busta, dati.data(), c.lunghezza));
            rc != 0) {
            errore(c.messaggio, rc);
            return 1;
        }
    }
    return 0;
}

int fnRileggiVarbu(CalcoloBustaContext* ctx, int selettore) {
    isam::ArchivioAperto varbu(fnPercorsoVarbu(), 'r', 'm');
    if (!varbu) {
        errore("Errore <%d> in apertura file: varbu", varbu.errore());
        return 1;
    }
    const char* busta = ctx->recordBusta;
    std::vector<char> r = fnRecordVarbu('B', busta, nullptr, 0);
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    if (selettore == 0) pds::setIntero(r.data(), vb::VB_NUMERO, numero - 1);
    if (const int rc = varbu.leggiEsatto(r); rc != 0) {
        if (selettore != 0) errore("Errore <%d> in lettura file: varbu [1]", rc);
        return 1;
    }
    if (pds::intero(r.data(), vb::VB_NUMERO) < numero)
        pds::dec(r.data(), bu::BU_CONGUAGLIO_PORTATO).salva(ctx->progressivi.importoRiportato, 7);
    if (selettore == 0) return 0;
    const struct {
        char lettera;
        const char* messaggio;
    } copie[] = {{'C', "Errore <%d> in lettura file: varbu [2]"},
                 {'D', "Errore <%d> in lettura file: varbu [3]"},
                 {'E', "Errore <%d> in lettura file: varbu [4]"}};
    for (const auto& c : copie) {
        std::vector<char> copia = fnRecordVarbu(c.lettera, busta, nullptr, 0);
        if (const int rc = varbu.leggiEsatto(copia); rc != 0) {
            errore(c.messaggio, rc);
            return 1;
        }
    }
    return 0;
}

namespace {

// The key a walk of the employee's payslips of the year starts from: its first month, before
// every kind and number.
void chiaveInizioAnno(std::span<char> r, int anno, int dipendente) {
    std::fill(r.begin(), r.end(), '\0');
    pds::setLettera(r.data(), bu::BU_TIPO, 'B');
    pds::setIntero(r.data(), bu::BU_ANNO, anno);
    pds::setIntero(r.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(r.data(), bu::BU_MESE, 1);
    pds::setLettera(r.data(), bu::BU_GENERE, ' ');
    pds::setIntero(r.data(), bu::BU_NUMERO, 0);
}

}  // namespace

int fnEsisteAltraBustaPrecedenteAnno(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        errore("Errore <%d> in apertura archivio: buste", buste.errore());
        return 1;
    }
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    std::span<char> r(ctx->recordLavoro, bu::tracciato.lunghezza);
    chiaveInizioAnno(r, anno, dipendente);
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
        if (pds::lettera(r.data(), bu::BU_TIPO) != 'B' ||
            pds::intero(r.data(), bu::BU_ANNO) != anno ||
            pds::intero(r.data(), bu::BU_DIPENDENTE) != dipendente ||
            pds::intero(r.data(), bu::BU_MESE) > mese)
            break;
        const char genere = pds::lettera(r.data(), bu::BU_GENERE);
        if ((genere == 'A' || genere == 'B') && pds::intero(r.data(), bu::BU_MESE) < mese &&
            pds::lettera(r.data(), bu::BU_AGGIORNA_SCHEDA) != 'S')
            return 1;
    }
    return 0;
}

int fnEsistonoBustePrecedentiAnno(const char* busta, char* buffer, int soloVerifica) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        errore("Errore <%d> in apertura archivio: buste", buste.errore());
        return -1;
    }
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    std::span<char> r(buffer, bu::tracciato.lunghezza);
    chiaveInizioAnno(r, anno, dipendente);
    int esito = 0;
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
        const int meseLetto = pds::intero(r.data(), bu::BU_MESE);
        if (pds::lettera(r.data(), bu::BU_TIPO) != 'B' ||
            pds::intero(r.data(), bu::BU_ANNO) != anno ||
            pds::intero(r.data(), bu::BU_DIPENDENTE) != dipendente || meseLetto > mese)
            break;
        const char genereLetto = pds::lettera(r.data(), bu::BU_GENERE);
        const bool prima = meseLetto < mese ||
                           (genereLetto == genere && pds::intero(r.data(), bu::BU_NUMERO) < numero);
        if (prima && (genereLetto == 'A' || genereLetto == 'B') &&
            pds::lettera(r.data(), bu::BU_AGGIORNA_SCHEDA) != 'S') {
            esito = 1;
            if (soloVerifica != 0) break;
        }
    }
    return esito;
}

}  // namespace kal::payslip
