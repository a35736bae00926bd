#include "payslip_engine/testata/variazione_busta.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/copia_variazione.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/testata/testata_busta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/varbu.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustece.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace vb = pds::varbu;
namespace dp = pds::dip;

void errore(const char* formato, int codice) {
    char testo[160];
    std::snprintf(testo, sizeof testo, formato, codice);
    sbErroreBusta(99, testo);
}

// The variation copy of letter `lettera` of the payslip: the first `lunghezza` bytes of its slot.
// 0 read, else the record manager's error.
int leggiCopia(isam::ArchivioAperto& varbu, char lettera, const char* busta, char* copia,
               int lunghezza) {
    std::vector<char> r = fnRecordVarbu(lettera, busta, nullptr, 0);
    const int rc = varbu.leggiEsatto(r);
    if (rc == 0) std::memcpy(copia, r.data(), static_cast<std::size_t>(lunghezza));
    return rc;
}

// A date as the caller's file shows it: "YYYYMMDD", or blanks for no date.
std::string testoData(int32_t giorno) {
    if (giorno <= 0) return std::string(8, ' ');
    char t[8];
    core::testoDaNumeroGiorno(giorno, t);
    return std::string(t, 8);
}

// A name without the blanks that pad its field, so that the file aligns it to the right.
std::string campoTesto(const char* record, const pds::Campo& c) {
    std::string t(pds::testo(record, c));
    while (!t.empty() && (t.back() == ' ' || t.back() == '\0'))
        t.pop_back();
    return t;
}

char letteraStampabile(char c) {
    return c == '\0' ? ' ' : c;
}

}  // namespace

void sbCodiceSospensioneTesto(const char* busta, char* codice, char* inizio, char* fine) {
    const char periodo = pds::lettera(busta, bu::BU_STATO_RAPPORTO);
    std::memcpy(codice, periodo == '2' ? "As" : periodo == '4' ? "Ml" : "  ", 2);
    std::memcpy(inizio, testoData(pds::data(busta, bu::BU_DATA_EVENTO)).data(), 8);
    std::memcpy(fine, testoData(pds::data(busta, bu::BU_DATA_EVENTO_2)).data(), 8);
}

int fnScriviFileDipeTmp(CalcoloBustaContext* ctx) {
    const std::string percorso = env::KalGetEnv32("HOME") + "/DIPE.TMP";
    std::FILE* f = std::fopen(percorso.c_str(), "wb");
    if (f == nullptr) {
        sbErroreBusta(99, "Errore in apertura file DIPE.TMP");
        return -1;
    }
    char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    const DatiBustaContesto& testata = ctx->datiBusta;

    // A period already set shows the master's status while the absence period is formed.
    const bool periodoImpostato = fnPeriodoBustaGiaImpostato(ctx, 1) == 1;
    if (periodoImpostato)
        pds::setLettera(busta, bu::BU_STATO_RAPPORTO,
                        pds::lettera(anagrafica, dp::DIP_POSIZIONE_SALVATA));
    char codiceAssenza[3] = {}, inizio[9] = {}, fine[9] = {};
    sbCodiceSospensioneTesto(busta, codiceAssenza, inizio, fine);
    if (periodoImpostato) pds::setLettera(busta, bu::BU_STATO_RAPPORTO, '1');

    const int32_t dataTestata = core::caricaInt32(testata.data33);  // the header's date
    std::fprintf(f, "%.5d%25.25s%25.25s%.4d%.2d%c", pds::intero(anagrafica, dp::DIP_NUMERO),
                 campoTesto(anagrafica, dp::DIP_COGNOME).c_str(),
                 campoTesto(anagrafica, dp::DIP_NOME).c_str(), ctx->annoRiferimento,
                 ctx->meseRiferimento, letteraStampabile(testata.tipoBusta));
    std::fprintf(f, "%8.8s", testoData(dataTestata).c_str());
    std::fprintf(f, "%.4d%.5d%.2d", testata.centroCosto, testata.sottoCentroCosto,
                 pds::intero(busta, bu::BU_NUMERO));
    std::fprintf(
        f, "%c%-20.20s%c%.1d%c%.2d%8.8s%c%c%c%4d%c%c%c%.4d%.5d",
        letteraStampabile(testata.letteraOpzione), testata.testo13,
        letteraStampabile(pds::lettera(busta, bu::BU_CONTRIBUTIVA)),
        pds::intero(ctx->recordDitta, pds::ditte::DT_CENTRI_DI_COSTO),
        letteraStampabile(pds::lettera(busta, bu::BU_GENERE)), pds::intero(busta, bu::BU_NUMERO),
        testoData(pds::data(busta, bu::BU_DATA_CESSAZIONE)).c_str(),
        letteraStampabile(ctx->segnoConguaglioPrevidenziale),
        letteraStampabile(ctx->terzoSegnoConguaglio),
        letteraStampabile(ctx->segnoConguaglioFiscale), pds::intero(busta, bu::BU_ANNO_FISCALE),
        ' ', ' ', letteraStampabile(pds::lettera(busta, bu::BU_TIPO_FINE_RAPPORTO)),
        pds::intero(busta, bu::BU_CENTRO_COSTO), pds::intero(busta, bu::BU_SOTTOCENTRO_COSTO));
    std::fprintf(f, "%2.2s%8.8s%8.8s%c", codiceAssenza, inizio, fine,
                 letteraStampabile(pds::lettera(busta, bu::BU_ASPI_FINE_RAPPORTO)));
    const bool scritto = std::ferror(f) == 0;
    if (std::fclose(f) != 0 || !scritto) {
        sbErroreBusta(99, "Errore in apertura file DIPE.TMP");
        return -1;
    }
    return 0;
}

int fnLeggiVariazioneBusta(CalcoloBustaContext* ctx) {
    isam::ArchivioAperto varbu(fnPercorsoVarbu(), 'r', 'm');
    if (!varbu) {
        errore("Errore <%d> in apertura archivio: varbu", varbu.errore());
        return 1;
    }
    if (const int rc = leggiCopia(varbu, 'B', ctx->recordBusta, ctx->variazione.copiaBusta,
                                  bu::tracciato.lunghezza);
        rc != 0) {
        errore("Errore <%d> in lettura archivio: varbu", rc);
        return 1;
    }
    return 0;
}

int fnAnnullaVariazioneBusta(CalcoloBustaContext* ctx, char* altriDati) {
    isam::ArchivioAperto varbu(fnPercorsoVarbu(), 'r', 'm');
    if (!varbu) {
        errore("Errore <%d> in apertura archivio: varbu", varbu.errore());
        return 1;
    }
    const char* chiave = ctx->recordBusta;
    std::vector<char> b(bu::tracciato.lunghezza), c(pds::cbuste::tracciato.lunghezza),
        d(ab::tracciato.lunghezza), e(ab::tracciato.lunghezza), r(pds::rbuste::tracciato.lunghezza);
    for (const auto& [lettera, copia] : {std::pair{'B', &b}, std::pair{'C', &c}, std::pair{'D', &d},
                                         std::pair{'E', &e}, std::pair{'R', &r}}) {
        if (const int rc =
                leggiCopia(varbu, lettera, chiave, copia->data(), static_cast<int>(copia->size()));
            rc != 0) {
            errore("Errore <%d> in lettura archivio: varbu", rc);
            return 1;
        }
    }
    {
        isam::ArchivioAperto buste("buste", 'u', 'm');
        if (!buste) {
            errore("Errore <%d> in apertura archivio: buste", buste.errore());
            return 1;
        }
        if (const int rc = buste.riscrivi(b); rc != 0) {
            errore("Errore <%d> in aggiornamento archivio: buste", rc);
            return 1;
        }
        std::memcpy(ctx->recordBusta, b.data(), b.size());
    }
    {
        isam::ArchivioAperto cbuste("cbuste", 'u', 'm');
        if (!cbuste) {
            errore("Errore <%d> in apertura archivio: cbuste", cbuste.errore());
            return 1;
        }
        if (const int rc = cbuste.riscrivi(c); rc != 0) {
            errore("Errore <%d> in aggiornamento archivio: buste", rc);
            return 1;
        }
    }
    // The treasury-fund amounts stay those of the record in memory.
    for (const pds::Campo* f : {&ab::AB_FONDO_TESORERIA_ULTERIORE, &ab::AB_FONDO_TESORERIA_VERSATO,
                                &ab::AB_FONDO_TESORERIA_SUCCESSIVI})
        pds::copia(d.data(), altriDati, *f);
    std::memcpy(altriDati, d.data(), d.size());
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(ctx->recordBusta, altriDati, 3, 1) != 0)
        return 1;
    std::memcpy(ctx->datiNuovoConguaglio, e.data(), e.size());
    if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(ctx->recordBusta, ctx->datiNuovoConguaglio,
                                                         3, 1) != 0)
        return 1;
    std::memcpy(ctx->recordRBuste, r.data(), r.size());
    if (labor::files::fnLAVAccessoDatiArchivioRBusteW32(ctx->recordBusta, ctx->recordRBuste, 3,
                                                        1) != 0)
        return 1;
    if (leggiCopia(varbu, 'S', chiave, ctx->datiSBuste, pds::sbuste::tracciato.lunghezza) != 0)
        return 1;
    if (labor::files::fnLAVAccessoDatiArchivioSBusteW32(ctx->recordBusta, ctx->datiSBuste, 7, 1) !=
        0)
        return 1;
    if (leggiCopia(varbu, 'F', chiave, ctx->datiBusteCE, pds::bustece::tracciato.lunghezza) != 0)
        return 1;
    return labor::files::fnLAVAccessoDatiArchivioBusteCE_W32(ctx->recordBusta, ctx->datiBusteCE, 7,
                                                             1) != 0
               ? 1
               : 0;
}

}  // namespace kal::payslip
