#include "filing_engine/employees/sgravi.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/ricerche_buste.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sgravi.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/aliquota_lorda_sgravi.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace dt = pds::ditte;
namespace sg = pds::sgravi;
namespace tc = pds::tabco;
namespace tq = pds::tabqu;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DECIMALE = 7;

constexpr int CODICE_TABELLA_CONTRATTI = '1';

// The last release whose half-relief payslips still carry the full relief rate.
constexpr long ULTIMA_RELEASE_MEZZO_SGRAVIO = 13012;

constexpr int CODICE_TABELLA_SGRAVI = 65;

// The report's list of workers whose relief found no sector-table element in force.
constexpr char LISTA_SENZA_DECORRENZA_SETTORE = 'H';

bool isGenereAB(char genere) {
    return genere == 'A' || genere == 'B';
}
bool isGenereCIL(char genere) {
    return genere == 'C' || genere == 'I' || genere == 'L';
}

// The rates of the qualification's codes that the general table flags for the year.
core::Dec aliquoteCodiciQualifica(const char* qualifica, int anno) {
    core::Dec totale;
    if (pds::intero(qualifica, tq::TQ_NC_SETTORE) > 0 &&
        pds::intero(qualifica, tq::TQ_NC_FASCIA) > 0)
        return totale;
    for (int k = 0; k < tq::TQ_CODICI.ripetizioni; ++k)
        if (fnCodiceEsclusoTabellaTabe(qualifica, anno, pds::posto(qualifica, tq::TQ_CODICI, k)) ==
            1)
            totale += pds::dec(qualifica, tq::TQ_ALIQUOTE_CODICI, k);
    for (int i = 0; i < tq::TQ_CODICI_ULTERIORI.ripetizioni; ++i)
        if (pds::inizia(qualifica, tq::TQ_FLAG_ULTERIORI, "P", i) &&
            fnCodiceEsclusoTabellaTabe(qualifica, anno,
                                       pds::posto(qualifica, tq::TQ_CODICI_ULTERIORI, i)) == 1)
            totale += pds::dec(qualifica, tq::TQ_ALIQUOTE_ULTERIORI, i);
    return totale;
}

// The company's own relief rate for the employee's contract and level, subtracted from the
// relief of the codes that the company table covers; 0 when the table is not in use or has no
// record for the contract.
core::Dec sgravioAziendale(const char* recordAzienda, const char* dipendente,
                           std::string_view codice) {
    if (codice != "49  " && codice != "L390" && codice != "L410" && codice != "L370")
        return core::Dec{};
    if (!pds::inizia(recordAzienda, dt::DT_TABELLA_SGRAVI_CONTRATTO, "S")) return core::Dec{};
    std::vector<char> contratto(LUNGHEZZA_RECORD, ' ');
    std::memcpy(pds::posto(contratto.data(), tc::TC_CONTRATTO),
                pds::posto(dipendente, pds::dip::DIP_CONTRATTO), tc::TC_CONTRATTO.lunghezza);
    std::memcpy(pds::posto(contratto.data(), tc::TC_LIVELLO),
                pds::posto(dipendente, pds::dip::DIP_LIVELLO), tc::TC_LIVELLO.lunghezza);
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, CODICE_TABELLA_CONTRATTI, "/usr/pag/base/tabco",
                                            contratto.data(), 1) != 1)
        return core::Dec{};
    const char classe = pds::testo(dipendente, pds::dip::DIP_CLASSE_SGRAVIO)[0];
    const bool primaClasse =
        classe == '1' || (classe == ' ' && pds::inizia(recordAzienda, dt::DT_CLASSE_SGRAVIO, "1"));
    return pds::dec(contratto.data(),
                    primaClasse ? tc::TC_SGRAVIO_CLASSE_1 : tc::TC_SGRAVIO_ALTRE_CLASSI);
}

// The relief rate of kinds 'C', 'I', 'L' from the relief table: its fixed rate, else, when the
// relief's rate comes from the sector table, the gross rate of the qualification's sector and band
// at the payslip's date. A rate the table cannot give lists the worker for the report ('H').
core::Dec aliquotaTabellaSgravi(const char* parametri, const char* sgravio, const char* dipendente,
                                const char* busta, const char* qualifica) {
    const core::Dec fissa = pds::dec(sgravio, sg::SG_ALIQUOTA);
    if (!fissa.zero() || pds::dec(sgravio, sg::SG_ALIQUOTA_CALCOLATA).zero()) return fissa;
    // The fixed-term additional contribution counts for an employee subject to it, and only when
    // the payslip carries it.
    const int aspi =
        !pds::dec(busta, bu::BU_CONTRIBUTO_NASPI_CIL).zero() &&
                fnAspiTempoDeterminatoDipendente(
                    aziendaParametri(parametri), pds::intero(dipendente, pds::dip::DIP_ANNO),
                    pds::intero(dipendente, pds::dip::DIP_NUMERO),
                    pds::data(dipendente, pds::dip::DIP_DATA_ASSUNZIONE),
                    meseParametri(parametri)) != 0
            ? 1
            : 0;
    char aliquota[LUNGHEZZA_DECIMALE];
    const int esito = labor::files::fnLAVCalcolaAliquotaLordaTabellaSgraviW32(
        aliquota, pds::intero(qualifica, tq::TQ_SETTORE), pds::intero(qualifica, tq::TQ_FASCIA),
        pds::posto(busta, bu::BU_DATA_CIL), sgravio, aspi, pds::intero(busta, bu::BU_ANNO),
        pds::lettera(dipendente, pds::dip::DIP_OPZIONE));
    if (esito <= 0) {
        const DatiLavoratoreLista dati{pds::intero(dipendente, pds::dip::DIP_NUMERO),
                                       pds::posto(dipendente, pds::dip::DIP_CODICE_LAVORATORE),
                                       pds::posto(dipendente, pds::dip::DIP_COGNOME),
                                       pds::posto(dipendente, pds::dip::DIP_NOME)};
        fnScriviLavTmp(&dati, LISTA_SENZA_DECORRENZA_SETTORE);
        return core::Dec{};
    }
    return core::Dec::carica(aliquota, LUNGHEZZA_DECIMALE);
}

// The employee's relief: the fixed rate of the employee record, else the payslip's relief rate
// (for kinds 'C', 'I', 'L' the rate of the relief table), less the company's own relief.
core::Dec sgravioDipendente(const char* parametri, const char* recordAzienda,
                            const char* dipendente, const char* busta, const char* qualifica) {
    std::vector<char> sgravio(LUNGHEZZA_RECORD, 0);
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(dipendente, pds::dip::DIP_CHIAVE_SGRAVIO),
                                            0, CODICE_TABELLA_SGRAVI, "/usr/pag/base/sgravi",
                                            sgravio.data(), 1) != 1)
        return core::Dec{};
    const char* codice = pds::posto(sgravio.data(), sg::SG_CODICE);
    if (fnCodiceEsclusoTabellaTabe(qualifica, pds::intero(busta, bu::BU_ANNO), codice) != 1)
        return core::Dec{};
    core::Dec aliquota = pds::dec(dipendente, pds::dip::DIP_ALIQUOTA_SGRAVIO);
    if (aliquota.zero()) {
        if (isGenereCIL(pds::lettera(busta, bu::BU_GENERE)))
            aliquota =
                aliquotaTabellaSgravi(parametri, sgravio.data(), dipendente, busta, qualifica);
        else
            aliquota = pds::dec(busta, bu::BU_ALIQUOTA_SGRAVIO);
    }
    return aliquota - sgravioAziendale(recordAzienda, dipendente, std::string_view(codice, 4));
}

}  // namespace

void sbCalcolaSgravi(const char* parametri, const char* recordAzienda, const char* dipendente,
                     const char* datiDipendente, const char* busta, const char* qualifica,
                     char* aliquota) {
    char primo[LUNGHEZZA_DECIMALE];
    char secondo[LUNGHEZZA_DECIMALE];
    sbImportiRiferimentoTFR(parametri, recordAzienda, datiDipendente, busta, qualifica, primo,
                            secondo);
    const bool ab = isGenereAB(pds::lettera(busta, bu::BU_GENERE));
    core::Dec totale = aliquoteCodiciQualifica(qualifica, pds::intero(busta, bu::BU_ANNO));

    if (pds::inizia(dipendente, pds::dip::DIP_FLAG_SGRAVIO, "S")) {
        // A qualification whose contributions the relief does not touch keeps only the rates of
        // its own codes, unhalved.
        const bool senzaSgravio = (pds::inizia(qualifica, tq::TQ_TIPO_FONDO, "3") &&
                                   core::Dec::carica(primo, LUNGHEZZA_DECIMALE) ==
                                       core::Dec::carica(secondo, LUNGHEZZA_DECIMALE)) ||
                                  pds::inizia(qualifica, tq::TQ_TIPO_CONTRIBUZIONE, "A") ||
                                  pds::inizia(qualifica, tq::TQ_TIPO_FONDO, "4");
        if (ab && senzaSgravio) {
            totale.salva(aliquota, LUNGHEZZA_DECIMALE);
            return;
        }
        totale += sgravioDipendente(parametri, recordAzienda, dipendente, busta, qualifica);
    }
    totale.salva(aliquota, LUNGHEZZA_DECIMALE);

    if (ab && pds::inizia(busta, bu::BU_MEZZO_SGRAVIO, "S") &&
        fnReleaseBusta(busta) <= ULTIMA_RELEASE_MEZZO_SGRAVIO) {
        core::Dec::dividi(totale, core::Dec::daIntero(2)).salva(aliquota, LUNGHEZZA_DECIMALE);
        base::KalArrot(aliquota, 0, 4, LUNGHEZZA_DECIMALE, 2, base::ARROTONDA_VICINO);
    }
}

int fnChiaveSgravioSupplementare(const char* supplementare, const char* busta, int* chiave) {
    const int32_t data = pds::data(busta, bu::BU_PERIODO_FINE);
    for (int b = 0; b < pds::dipa::DA_CHIAVI_SGRAVIO.ripetizioni; ++b) {
        const int valore = pds::intero(supplementare, pds::dipa::DA_CHIAVI_SGRAVIO, b);
        if (valore == 0) continue;
        if (pds::data(supplementare, pds::dipa::DA_FINE_SGRAVIO, b) < data) continue;
        *chiave = valore;
        return -1;
    }
    return 0;
}

}  // namespace kal::filing
