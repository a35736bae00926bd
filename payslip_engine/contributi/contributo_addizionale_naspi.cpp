#include "payslip_engine/contributi/contributo_addizionale_naspi.hpp"

#include <algorithm>
#include <span>
#include <vector>

#include "payslip_engine/contesto/conversioni_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/contributi/contratti_tempo_determinato.hpp"
#include "payslip_engine/contributi/esoneri_busta.hpp"
#include "payslip_engine/contributi/rilievo_aiuti.hpp"
#include "payslip_engine/contributi/rimborso_addizionale_naspi.hpp"
#include "payslip_engine/testata/periodo_busta.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dinps.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace di = pds::dip;
namespace tq = pds::tabqu;
using valori::arrotonda;

constexpr const char* ARCHIVIO_DINPS = "/usr/pag/base/dinps";
constexpr const char* ARCHIVIO_TABQU = "/usr/pag/base/tabqu";

// The exemption kinds under which the qualification keeps its own reduction: of the increment,
// and of the contribution. Any other kind covering the payslip takes all of it away.
constexpr int TIPI_INCREMENTO[] = {4, 20, 21, 22, 23, 25, 26, 29, 38};
constexpr int TIPI_CONTRIBUTO[] = {4, 18, 36, 20, 21, 22, 23, 25, 26, 29, 38, 33, 34, 35};

Dec percento(Dec a, Dec p) {
    return Dec::dividi(a * p, valori::cento());
}

// The month as one number, to compare (year, month) pairs.
int mesi(int anno, int mese) {
    return anno * 12 + mese;
}

// The L.92/2012 incentive halves the amounts up to its last month (both empty: no end).
bool dimezzato(const char* supplementari, int anno, int mese) {
    if (pds::lettera(supplementari, da::DA_INCENTIVO_L92) != 'S') return false;
    const int meseFine = pds::intero(supplementari, da::DA_MESE_FINE_LUGLIO_2013);
    const int annoFine = pds::intero(supplementari, da::DA_ANNO_FINE_LUGLIO_2013);
    if (meseFine == 0 && annoFine == 0) return true;
    return mesi(anno, mese) <= mesi(annoFine, meseFine);
}

// The share of `importo`'s rate that the supplementary master exempts: rate x percentage / 100
// on the base, rounded to the currency. Zero unless the reduction is active for the month.
Dec quotaEsente(const char* supplementari, Dec base, Dec aliquota, int mese, int anno) {
    const Dec percentuale = pds::dec(supplementari, da::DA_PERCENTUALE_RIDUZIONE);
    if (fnFlagAttivoDaMarzo2019(supplementari, mese, anno) != 1 || percentuale.zero()) return {};
    return arrotonda(percento(base, percento(aliquota, percentuale)), 0);
}

// The qualification's reduction of `importo`: an exemption covering the payslip whose kind is
// not in `tipi` raises it to 100 %; a master of category "SP" never takes it. No record, no
// reduction.
Dec riduzioneQualifica(const char* anagrafica, const char* supplementari, const char* dipc,
                       const char* busta, std::vector<char>& qualifica, bool letta, Dec importo,
                       std::span<const int> tipi) {
    if (!letta) return importo;
    if (fnEsoneroCopreBusta(supplementari, busta) == 1) {
        const int tipo = fnTipoEsoneroCompleto(anagrafica, supplementari, dipc);
        if (std::find(tipi.begin(), tipi.end(), tipo) == tipi.end())
            pds::setDec(qualifica.data(), tq::TQ_PERCENTUALE_RIDUZIONE, Dec::daIntero(100));
    }
    if (pds::testo(anagrafica, di::DIP_CATEGORIA) == "SP") return importo;
    const Dec percentuale = pds::dec(qualifica.data(), tq::TQ_PERCENTUALE_RIDUZIONE);
    if (percentuale.zero()) return importo;
    return importo - percento(importo, percentuale);
}

bool leggiQualifica(const char* busta, std::vector<char>& record) {
    return labor::svc4::LeggiArchivioLire_Euro(pds::intero(busta, bu::BU_QUALIFICA), 1, '2',
                                               ARCHIVIO_TABQU, record.data(), 0) == 1;
}

}  // namespace

void sbContributoAddizionaleNASpI(char* busta, char* anagrafica, char* nuovoConguaglio,
                                  const char* base, char* contributo, char* rimborso,
                                  char* incremento, int ricalcolaMemorizzato, int bustaMemorizzata,
                                  int* flagMessaggioGiovani, int ditta, int* flagMessaggioLettera) {
    const LegameLogBusta legame(busta, anagrafica);
    calclog::cancella_campo_log(legame.binding, LOG_ADDIZIONALE_NASPI);
    const bool domestico = pds::lettera(anagrafica, di::DIP_LAVORATORE_DOMESTICO) == 'S';
    if (!domestico)
        for (char* uscita : {contributo, rimborso, incremento})
            valori::scrivi(uscita, Dec{});
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (anno < 2013) return;

    const int annoMaster = pds::intero(anagrafica, di::DIP_ANNO);
    const int dipendente = pds::intero(anagrafica, di::DIP_NUMERO);
    std::vector<char> supplementari(2048, '\0');
    if (labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
            supplementari.data(), annoMaster, dipendente, 1, 1) != 0)
        return;
    const char* s = supplementari.data();
    const bool soggetto = pds::lettera(s, da::DA_ADDIZIONALE_NASPI) == 'S';
    // From September 2020 a "G", "B" or "X" relationship takes no additional contribution.
    if (soggetto && fnIsRapportoGBXDaSettembre2020(mese, anno, s) == 1) {
        if (*flagMessaggioLettera == 0) {
            fnMessaggioBusta(
                0, 0, 0, 12,
                "Il contributo addizionale NASpI per contratti a tempo determinato e "
                "relativi incrementi non \xe8 stato calcolato poich\xe9 la "
                "valorizzazione del campo \"Qualifica3\" della scheda anagrafica con "
                "i valori G / B / X risulta incompatibile (Circolare INPS n.91/2020).");
            *flagMessaggioLettera = 1;
        }
        return;
    }
    // An employee not subject to the contribution whose payslip holds none to compute again
    // takes neither the contribution nor the increment; he reads no further data unless his
    // payslip may refund the contributions of an earlier fixed-term relationship.
    const bool giaCalcolato = !pds::dec(nuovoConguaglio, ab::AB_NC_IMPORTO_1).zero();
    const bool calcola = soggetto || (ricalcolaMemorizzato == 1 && giaCalcolato);
    const bool meseRimborso = pds::intero(s, da::DA_MESE_RIMBORSO_NASPI) == mese &&
                              pds::intero(s, da::DA_ANNO_RIMBORSO_NASPI) == anno &&
                              pds::intero(s, da::DA_MESI_RIMBORSO_NASPI) != 0;
    const bool puoRimborsare = pds::lettera(busta, bu::BU_GENERE) == 'B' &&
                               (pds::intero(busta, bu::BU_NUMERO) != 0 || meseRimborso);
    if (!calcola && !puoRimborsare) return;
    std::vector<char> dipc(4096, '\0');
    if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiW32(dipc.data(), annoMaster,
                                                                     dipendente, 1, 0) != 0)
        return;
    const Dec imponibile = valori::leggi(base);

    // The increment of the renewals, from September 2019.
    if (mesi(anno, mese) >= mesi(2019, 9) && soggetto &&
        pds::lettera(anagrafica, di::DIP_TEMPO_DETERMINATO) == 'S') {
        RinnovoContratto rinnovo;
        rinnovo.busta = busta;
        fnScorriDiptpdet(ditta, annoMaster, dipendente, fnRinnovoContrattoTempoDeterminato,
                         &rinnovo);
        if (rinnovo.contatore >= 1 && rinnovo.trovato != 0) {
            pds::setIntero(nuovoConguaglio, ab::AB_NUMERO_DETTAGLIO, rinnovo.contatore);
            const Dec aliquota = Dec::daIntero(rinnovo.contatore) * rinnovo.aliquota;
            Dec importo = percento(imponibile, aliquota);
            importo -= quotaEsente(s, imponibile, aliquota, mese, anno);
            std::vector<char> qualifica(2048, '\0');
            const bool letta = leggiQualifica(busta, qualifica);
            importo = riduzioneQualifica(anagrafica, s, dipc.data(), busta, qualifica, letta,
                                         importo, TIPI_INCREMENTO);
            if (dimezzato(s, anno, mese)) importo = Dec::dividi(importo, Dec::daIntero(2));
            valori::scrivi(incremento, arrotonda(importo, 0));
        }
    }

    // The contribution: of a payslip subject to it, and, when asked, of one that already holds
    // one. A domestic worker's is not computed here.
    if (calcola && !domestico) {
        Dec importo;
        std::vector<char> inps(2048, '\0');
        if (labor::svc4::LeggiArchivioLire_Euro(anno, 0, 'A', ARCHIVIO_DINPS, inps.data(), 1) ==
            1) {
            const Dec aliquota = pds::dec(inps.data(), pds::dinps::DI_ALIQUOTA);
            importo = percento(imponibile, aliquota);
            importo -= quotaEsente(s, imponibile, aliquota, mese, anno);
        }
        std::vector<char> qualifica(2048, '\0');
        pds::setData(qualifica.data(), tq::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA));
        pds::setIntero(qualifica.data(), tq::TQ_NC_SETTORE,
                       pds::intero(nuovoConguaglio, ab::AB_NC_SETTORE));
        pds::setIntero(qualifica.data(), tq::TQ_NC_FASCIA,
                       pds::intero(nuovoConguaglio, ab::AB_NC_FASCIA));
        const bool letta = leggiQualifica(busta, qualifica);
        importo = riduzioneQualifica(anagrafica, s, dipc.data(), busta, qualifica, letta, importo,
                                     TIPI_CONTRIBUTO);
        if (mesi(anno, mese) >= mesi(2013, 7) && dimezzato(s, anno, mese))
            importo = Dec::dividi(importo, Dec::daIntero(2));
        valori::scrivi(contributo, arrotonda(importo, 0));
    }

    // The refund of the contributions of a relationship that has become open-ended.
    sbRimborsoContributoAddizionaleNASpI(legame.binding, busta, anagrafica, s, dipc.data(),
                                         rimborso, bustaMemorizzata, flagMessaggioGiovani, ditta);
}

}  // namespace kal::payslip
