#include "filing_engine/reliefs/buste_dopo_busta_base.hpp"

#include <fmt/format.h>

#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/aiuti_paghe.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/employees/lavoratore_dma.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/dmadip.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace lf = labor::files;

namespace dp = pds::dip;

constexpr int LUNGHEZZA_DMADIP = 1024;
constexpr int LUNGHEZZA_NOME = 51;

int azienda(const char* recordAzienda) {
    return pds::intero(recordAzienda, pds::ditte::DT_DITTA);
}

// A payslip of the check with the employee record it was matched with.
struct Segnalata {
    std::vector<char> busta;
    std::vector<char> dipendente;
};

// Whether `busta` is one of the payslips the check reports; the employee record into
// `dipendente`.
bool daSegnalare(int codiceAzienda, const char* busta, std::vector<char>& dipendente) {
    char percorsoDip[64];
    std::snprintf(percorsoDip, sizeof percorsoDip, "/usr/pag/%04d/dip", codiceAzienda);
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int numero = pds::intero(busta, bu::BU_DIPENDENTE);
    dipendente.assign(lf::LUNGHEZZA_RECORD_DIPENDENTE, ' ');
    std::vector<char> causali;
    const char* esaminati = busta;
    if (genere == 'A') {
        if (!pds::inizia(busta, bu::BU_SOTTOGENERE, "N")) return false;
        std::vector<char> nuovo(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
        if (lf::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(busta, nuovo.data(), lf::MODO_LEGGI,
                                                               codiceAzienda, 0) != 0 ||
            !pds::inizia(nuovo.data(), pds::abuste::AB_NC_DOPO_BASE, "S"))
            return false;
        if (lf::fnLAVAccessoAnagraficaDipendentiExW32(percorsoDip, dipendente.data(), anno, numero,
                                                      lf::MODO_LEGGI, 0) != 0)
            return false;
        causali.assign(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
        if (lf::fnLAVLeggiRecordCausaleWithPathNameW32(busta, causali.data(), lf::MODO_LEGGI,
                                                       codiceAzienda, 0) != 0)
            return false;
        esaminati = causali.data();
    } else if (genere == 'C' || genere == 'I' || genere == 'L') {
        if (!pds::inizia(busta, bu::BU_TFR_DOPO_BASE, "S")) return false;
        if (lf::fnLAVAccessoAnagraficaDipendentiExW32(percorsoDip, dipendente.data(), anno, numero,
                                                      lf::MODO_LEGGI, 0) != 0)
            return false;
    } else {
        return false;
    }
    if (fnVerificaCampiBustaOpzioneN(dipendente.data(), esaminati) == 1) return false;
    char dma[LUNGHEZZA_DMADIP];
    std::memset(dma, ' ', sizeof dma);
    if (fnEsisteLavoratoreDmaDip(codiceAzienda,
                                 pds::posto(dipendente.data(), dp::DIP_CODICE_LAVORATORE), dma,
                                 LUNGHEZZA_DMADIP) == 1 &&
        !pds::inizia(dma, pds::dmadip::DD_INCLUDI_LAVORATORE, "S"))
        return false;
    return true;
}

}  // namespace

void sbSegnalaBustaDopoBustaBase(const char* recordAzienda, const char* dipendente,
                                 const char* busta, int* primo) {
    const int codiceAzienda = azienda(recordAzienda);
    if (primo == nullptr || *primo != 0) {
        fnScriviMessaggioReport(
            codiceAzienda,
            "La denuncia del mese non e' stata calcolata poiche' e' stata riscontrata la presenza "
            "di una busta inserita dopo la busta base, non presa in considerazione ai fini del "
            "calcolo della riduzione dell'aliquota IVS c/dipendente.\n"
            "Per poter calcolare la denuncia e' obbligatorio prima rientrare all'interno della "
            "busta base dei seguenti dipendenti e ricalcolare la causale di riduzione "
            "dell'aliquota IVS c/dipendente tramite il pulsante Ricalcolo riduzione IVS.");
        fnScriviRigaReport(codiceAzienda, "", 0);
        if (primo != nullptr) *primo = 0;
    }
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    const std::string tipo =
        genere == 'A' ? fmt::format("agg.tipo {}", *pds::posto(busta, bu::BU_SOTTOGENERE))
                      : fmt::format("TFR tipo {}", genere);
    char nome[LUNGHEZZA_NOME + 1];
    base::FieldCat(pds::posto(dipendente, dp::DIP_COGNOME), dp::DIP_COGNOME.lunghezza,
                   pds::posto(dipendente, dp::DIP_NOME), dp::DIP_NOME.lunghezza, nome,
                   LUNGHEZZA_NOME);
    nome[LUNGHEZZA_NOME] = '\0';
    fnRTrim(nome);
    const std::string riga =
        fmt::format("Busta {} - {}/{} - Dip. {:04d} {}", tipo, pds::intero(busta, bu::BU_MESE),
                    pds::intero(busta, bu::BU_ANNO), pds::intero(dipendente, dp::DIP_NUMERO), nome);
    fnScriviRigaReport(codiceAzienda, riga.c_str(), 0);
}

int fnVerificaBusteDopoBustaBase(const char* recordAzienda, int anno, int primoMese, int ultimoMese,
                                 int /*tipoControllo*/) {
    if (recordAzienda == nullptr) return 0;
    const int codiceAzienda = azienda(recordAzienda);
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/buste", codiceAzienda);
    // The payroll archive keeps the payslips by employee within the year: one walk over the year
    // gathers each month's payslips, which are then reported month by month.
    const int mesi = ultimoMese >= primoMese ? ultimoMese - primoMese + 1 : 0;
    if (mesi <= 0) return 0;
    std::vector<std::vector<Segnalata>> perMese(static_cast<std::size_t>(mesi));
    {
        isam::ArchivioAperto buste(percorso, 'r', 'm');
        if (!buste) return 0;
        std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
        if (r.size() < static_cast<std::size_t>(lf::LUNGHEZZA_RECORD_BUSTA)) return 0;
        pds::setTesto(r.data(), bu::BU_TIPO, "B");
        pds::setIntero(r.data(), bu::BU_ANNO, anno);
        const std::span<char> record(r);
        for (int rc = buste.leggiDaChiave(record);
             rc == 0 && pds::inizia(r.data(), bu::BU_TIPO, "B") &&
             pds::intero(r.data(), bu::BU_ANNO) == anno;
             rc = buste.leggiSuccessivo(record)) {
            const int mese = pds::intero(r.data(), bu::BU_MESE);
            if (mese < primoMese || mese > ultimoMese) continue;
            Segnalata s;
            if (!daSegnalare(codiceAzienda, r.data(), s.dipendente)) continue;
            s.busta = r;
            perMese[static_cast<std::size_t>(mese - primoMese)].push_back(std::move(s));
        }
    }
    int primo = 1;
    int esito = 0;
    for (const auto& mese : perMese)
        for (const Segnalata& s : mese) {
            sbSegnalaBustaDopoBustaBase(recordAzienda, s.dipendente.data(), s.busta.data(), &primo);
            esito = 1;
        }
    return esito;
}

}  // namespace kal::filing
