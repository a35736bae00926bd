/*
 * Two separate services work on a company's employees here. The first is a callback for a payslip
 * scan, which answers through its return value and a flag in the caller's context. The second
 * walks the employee archive in key order over the year before the declaration year, filters each
 * record, prepares a work record for the worker and posts the yearly contribution. The parameter
 * record is the shared state: it supplies company, year and month, and carries four per-employee
 * integers to the posting.
 */
#include "filing_engine/monthly/forza_aziendale.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/monthly/parametri_mensilizzazione.hpp"
#include "filing_engine/posting/voci_sospensione_annuali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/campi.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::filing {

namespace {

constexpr int FERMA = 2, CONTINUA = 1;
constexpr char BUSTA_RAPPORTO_CORRENTE = '5';
// Smallest employee record accepted, so that the fixed offsets read below, up to 1885, stay inside
// the buffer.
constexpr int LUNGHEZZA_RECORD = 2048;

namespace dp = pds::dip;

// Fields of the employee record of a year read for the yearly contribution.
constexpr int DIP_INTERO_233 = 233, DIP_INTERO_235 = 235;
// Zero means that no termination date is set.
constexpr int DIP_DATA_CESSAZIONE = 843;
constexpr int DIP_CONTRIBUTO_ANNUALE = 1885;

int annoData(const char* campo) {
    return core::dataDaNumero(core::caricaInt32(campo)).anno;
}

// The employee of the year before is one for the yearly contribution of `anno`.
bool daContributoAnnuale(const char* r, int anno) {
    // With `anno` 2024, a hiring in October 2023 passes and one in January 2024 does not.
    if (annoData(r + dp::DIP_DATA_ASSUNZIONE.offset) >= anno) return false;
    // The zero test comes first because an open employment has no date to take a year from. With
    // `anno` 2024, a termination in 2023 excludes the employee and one in 2024 does not.
    if (core::caricaInt32(r + DIP_DATA_CESSAZIONE) != 0 && annoData(r + DIP_DATA_CESSAZIONE) < anno)
        return false;
    return r[DIP_CONTRIBUTO_ANNUALE] == 'S';
}

void impostaParametri(char* parametri, int dipendente, int primo, int secondo, int posizione) {
    isam::stint(dipendente, parametri + PAR_DIPENDENTE);
    isam::stint(primo, parametri + PAR_LAVORO_1);
    isam::stint(secondo, parametri + PAR_LAVORO_2);
    isam::stint(posizione, parametri + PAR_LAVORO_3);
}

}  // namespace

int fnVisitaBustaRapportoCorrente(char* busta, void* contesto) {
    auto* c = static_cast<ContestoRapportoCorrente*>(contesto);
    // Either condition is enough, and the byte is looked at only when the labour service does not
    // answer 1. The flag is only ever set here, so the context must start with `trovata` at 0.
    if (labor::svc5::fnLicenziamentoRapportoCorrenteW32(c->anagrafica, busta) == 1 ||
        busta[pds::buste::BU_218.offset] == BUSTA_RAPPORTO_CORRENTE) {
        c->trovata = 1;
        return FERMA;
    }
    return CONTINUA;
}

void sbElaboraCessatiAnnoPrecedente(char* parametri, const char* recordAzienda) {
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    isam::ArchivioAperto dipendenti(fmt::format("/usr/pag/{:04d}/dip", azienda), 'r', 'm');
    if (!dipendenti || dipendenti.selezionaChiave(dp::CHIAVE_LAVORATORE) != 0) return;
    std::vector<char> record(static_cast<std::size_t>(dipendenti.lunghezzaRecord()), '\0');
    char* r = record.data();
    if (record.size() < LUNGHEZZA_RECORD) return;
    r[dp::DIP_TIPO.offset] = 'A';
    isam::stint(anno - 1, r + dp::DIP_ANNO.offset);
    // A blank worker code and number 0 complete the start key, so that the scan begins ahead of
    // the year's first worker.
    std::fill_n(r + dp::DIP_CODICE_LAVORATORE.offset, dp::DIP_CODICE_LAVORATORE.lunghezza, ' ');
    isam::stint(0, r + dp::DIP_NUMERO.offset);
    std::set<std::string> trattati;
    std::vector<char> mtele(LUNGHEZZA_RECORD, '\0');
    for (int rc = dipendenti.leggiDaChiave(record);
         rc == 0 && r[dp::DIP_TIPO.offset] == 'A' &&
         isam::ldint(r + dp::DIP_ANNO.offset) == anno - 1;
         rc = dipendenti.leggiSuccessivo(record)) {
        const std::string lavoratore(r + dp::DIP_CODICE_LAVORATORE.offset,
                                     dp::DIP_CODICE_LAVORATORE.lunghezza);
        // `continue` still runs the loop's read of the next record, so a skipped employee does not
        // stop the scan.
        if (trattati.count(lavoratore) != 0 || !daContributoAnnuale(r, anno)) continue;
        if (fnCercaRecordMteleDC(azienda, anno, mese, nullptr, lavoratore.c_str(), 1,
                                 mtele.data()) != 0 ||
            fnPreparaRecordMteleDC(parametri, mtele.data(), r, nullptr) != 0)
            continue;
        // The code is remembered only after both calls above returned 0. A worker with two records
        // whose first one fails there is therefore tried again with the second.
        trattati.insert(lavoratore);
        impostaParametri(parametri, isam::ldint(r + dp::DIP_NUMERO.offset),
                         isam::ldint(r + DIP_INTERO_233), isam::ldint(r + DIP_INTERO_235),
                         isam::ldint(r + dp::DIP_POSIZIONE_INPS.offset));
        sbPostaContributoAnnuale(parametri, mtele.data(), recordAzienda, r, nullptr, nullptr);
        // Zeroes, not the caller's earlier values, are left in the four fields, so the last
        // employee's number does not reach later users of the parameter record.
        impostaParametri(parametri, 0, 0, 0, 0);
    }
}

}  // namespace kal::filing
