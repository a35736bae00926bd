#include "payslip_engine/testata/passaggio_diretto.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/libro_ferie_busta.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/decimale.hpp"
#include "platform/core/testo_composto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/feper.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dp = pds::dipprec;
namespace fp = pds::feper;
namespace cb = pds::cbuste;
namespace lf = labor::files;

// Companions are read into buffers as large as the payslip slots that hold them.
constexpr std::size_t LUNGHEZZA_COMPAGNO = 3000;
constexpr int VOCI_RECORD_CAUSALI = 40;

std::string cartellaAzienda(int azienda, const char* archivio) {
    char percorso[64];
    core::componiTesto(percorso, sizeof percorso, FMT_COMPILE("/usr/pag/{:04d}/{}"), azienda,
                       archivio);
    return percorso;
}

struct Raccolta {
    PassaggioDirettoEsito* esito;
    int azienda;
};

// Marks the surcharge items that stand on the other company's payslip.
void segnaAddizionali(const char* causali, PassaggioDirettoEsito* esito) {
    std::vector<char> definizione(DIMENSIONE_RECORD, 0);
    for (int i = 0; i < VOCI_RECORD_CAUSALI; ++i) {
        const int codice = static_cast<int>(pds::intero(causali, cb::CB_CODICE, i));
        if (codice == 0) break;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA,
                                                definizione.data(), 0) != 1)
            continue;
        const char* d = definizione.data();
        if (pds::inizia(d, pds::causa::CA_CLASSE, "COMUN")) esito->conComunale = 1;
        if (pds::inizia(d, pds::causa::CA_CLASSE, "REGION")) esito->conRegionale = 1;
        if (pds::inizia(d, pds::causa::CA_CLASSE, "COMACC")) esito->conAccontoComunale = 1;
    }
}

int raccogliBusta(char* busta, void* dati) {
    auto* r = static_cast<Raccolta*>(dati);
    PassaggioDirettoEsito* esito = r->esito;
    esito->bustaTrovata = 1;
    std::vector<char> altri(LUNGHEZZA_COMPAGNO, 0);
    std::vector<char> causali(LUNGHEZZA_COMPAGNO, 0);
    if (lf::fnLAVAccessoAltriDatiBustaWithPathNameW32(busta, altri.data(), 1, r->azienda, 0) != 0)
        return 2;
    if (lf::fnLAVLeggiRecordCausaleWithPathNameW32(busta, causali.data(), 1, r->azienda, 0) != 0)
        return 2;
    switch (esito->cosaRaccogliere) {
        case RACCOGLI_ALTRI_DATI:
            for (int i = 0; i < 4; ++i)
                if (!pds::dec(altri.data(), pds::abuste::AB_IMPORTI_CONTATI, i).zero())
                    esito->altriDati[i] = 1;
            break;
        case RACCOGLI_ADDIZIONALI:
            segnaAddizionali(causali.data(), esito);
            break;
        case RACCOGLI_MOVIMENTI_FERIE: {
            const char tipi[] = {'F', 'P', 'A'};
            for (int i = 0; i < 3; ++i)
                esito->movimenti[i] =
                    fnFeperMovimentoPresente(r->azienda, busta, tipi[i], '5', ' ', '+', 0);
            break;
        }
        default:
            break;
    }
    return 1;
}

}  // namespace

int fnBustaRapportoPassaggioDiretto(int azienda, int anno, int dipendente, int mese,
                                    PassaggioDirettoEsito* esito) {
    if (esito == nullptr) return 0;
    const int32_t cosa = esito->cosaRaccogliere;
    *esito = PassaggioDirettoEsito{};
    esito->cosaRaccogliere = cosa;
    isam::ArchivioAperto precedenti(cartellaAzienda(azienda, "dipprec"), 'r', 'm');
    if (!precedenti) return 0;
    if (precedenti.selezionaChiave(0) != 0) return 0;
    std::vector<char> record(static_cast<std::size_t>(precedenti.lunghezzaRecord()), 0);
    if (record.size() < static_cast<std::size_t>(dp::tracciato.lunghezza)) return 0;
    char* r = record.data();
    pds::setLettera(r, dp::DPR_TIPO, 'N');
    pds::setIntero(r, dp::DPR_ANNO, anno);
    pds::setIntero(r, dp::DPR_DIPENDENTE, dipendente);
    pds::setIntero(r, dp::DPR_PROGRESSIVO, 0);
    for (int rc = precedenti.leggiDaChiave(record); rc == 0;
         rc = precedenti.leggiSuccessivo(record)) {
        if (pds::lettera(r, dp::DPR_TIPO) != 'N' || pds::intero(r, dp::DPR_ANNO) != anno ||
            pds::intero(r, dp::DPR_DIPENDENTE) != dipendente)
            break;
        const int altraAzienda = static_cast<int>(pds::intero(r, dp::DPR_ALTRA_AZIENDA));
        const int altroDipendente = static_cast<int>(pds::intero(r, dp::DPR_ALTRO_DIPENDENTE));
        if (pds::lettera(r, dp::DPR_PASSAGGIO_DIRETTO) != 'S' || altraAzienda == 0 ||
            altroDipendente == 0 || pds::intero(r, dp::DPR_MESE_PASSAGGIO) != mese)
            continue;
        esito->altraAzienda = altraAzienda;
        Raccolta raccolta{esito, altraAzienda};
        lf::fnLAVFunzioneStandardLetturaBusteExW32(cartellaAzienda(altraAzienda, "buste").c_str(),
                                                   anno, mese, altroDipendente, "AB", 0, mese, ' ',
                                                   0, 0, raccogliBusta, &raccolta);
        if (esito->bustaTrovata == 1) break;
    }
    return 0;
}

int fnFeperMovimentoPresente(int azienda, const char* busta, char tipo, char codice,
                             char sottocodice, char stato, int riga) {
    if (busta == nullptr || pds::lettera(busta, bu::BU_GENERE) != 'B') return 0;
    const int anno = static_cast<int>(pds::intero(busta, bu::BU_ANNO));
    if (fnNuovaGestioneFeriePermessi(anno) != 1) return 0;
    isam::ArchivioAperto libro(cartellaAzienda(azienda, "feper"), 'r', 'm');
    if (!libro) return 0;
    if (libro.selezionaChiave(fp::CHIAVE_LIBRO_PERIODO) != 0) return 0;
    std::vector<char> record(static_cast<std::size_t>(libro.lunghezzaRecord()), 0);
    if (record.size() < static_cast<std::size_t>(fp::tracciato.lunghezza)) return 0;
    const int mese = static_cast<int>(pds::intero(busta, bu::BU_MESE));
    const int dipendente = static_cast<int>(pds::intero(busta, bu::BU_DIPENDENTE));
    const int numero = static_cast<int>(pds::intero(busta, bu::BU_NUMERO));
    // Taken and reduction movements belong to one payslip; the others to the month.
    const bool perBusta = codice == '8' || codice == '6';
    char* r = record.data();
    pds::setLettera(r, fp::FP_FAMIGLIA, tipo);
    pds::setIntero(r, fp::FP_DIPENDENTE, dipendente);
    pds::setIntero(r, fp::FP_ANNO, anno);
    pds::setIntero(r, fp::FP_MESE, mese);
    pds::setIntero(r, fp::FP_NUMERO, perBusta ? numero : 0);
    pds::setLettera(r, fp::FP_CODICE_MOVIMENTO, ' ');
    pds::setLettera(r, fp::FP_SOTTOCODICE, ' ');
    pds::setLettera(r, fp::FP_ORIGINE, ' ');
    pds::setIntero(r, fp::FP_CAUSALE, 0);
    for (int rc = libro.leggiDaChiave(record); rc == 0; rc = libro.leggiSuccessivo(record)) {
        if (pds::lettera(r, fp::FP_FAMIGLIA) != tipo ||
            pds::intero(r, fp::FP_DIPENDENTE) != dipendente ||
            pds::intero(r, fp::FP_ANNO) != anno || pds::intero(r, fp::FP_MESE) != mese)
            break;
        if (perBusta && pds::intero(r, fp::FP_NUMERO) != numero) break;
        if (pds::lettera(r, fp::FP_CODICE_MOVIMENTO) != codice ||
            pds::lettera(r, fp::FP_SOTTOCODICE) != sottocodice)
            continue;
        if (codice == '5' && pds::lettera(r, fp::FP_SEGNO) != stato) continue;
        if (codice == '8' && pds::intero(r, fp::FP_CAUSALE) != riga) continue;
        return 1;
    }
    return 0;
}

}  // namespace kal::payslip
