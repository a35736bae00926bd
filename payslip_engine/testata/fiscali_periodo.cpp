#include "payslip_engine/testata/fiscali_periodo.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/base/taddcom.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dinps.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace dz = pds::detraz;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace te = pds::tabe;
using core::Dec;

constexpr const char* ARCHIVIO_TADDCOM = "/usr/base/taddcom";
constexpr const char* ARCHIVIO_DINPS = "/usr/pag/base/dinps";
constexpr const char* ARCHIVIO_TABE = "/usr/pag/base/tabe";
constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";
constexpr const char* ARCHIVIO_TABQU = "/usr/pag/base/tabqu";

// A payslip already carried onto the numeric sheet, or opened for variation only: its tax tables
// are read without questions or notices.
bool bustaRiportataOVariata(const CalcoloBustaContext* ctx) {
    return pds::lettera(ctx->recordBusta, bu::BU_AGGIORNA_SCHEDA) == 'S' ||
           ctx->flagVariazione != 0;
}

// A municipality code not filled in: blanks, or the zero bytes of a master field never written
// (the first code lies over a termination field that a master may leave zeroed).
bool comuneVuoto(std::string_view codice) {
    return codice.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

int annoFiscale(const CalcoloBustaContext* ctx) {
    const int anno = pds::intero(ctx->recordBusta, bu::BU_ANNO_FISCALE);
    return anno != 0 ? anno : pds::intero(ctx->recordBusta, bu::BU_ANNO);
}

void copiaDec(char* verso, const char* record, const pds::Campo& campo, int ripetizione = 0) {
    std::memcpy(verso, pds::posto(record, campo, ripetizione), 7);
}

// The number of monthly pays the company pays the employee: 12 and the 13th to 16th that both
// company and employee have.
int mensilita(const CalcoloBustaContext* ctx) {
    const char* d = ctx->recordDitta;
    const char* a = ctx->anagraficaDipendente;
    int n = 12;
    if (pds::lettera(d, dt::DT_TREDICESIMA) == 'S' && pds::lettera(a, dip::DIP_TREDICESIMA) == 'S')
        ++n;
    if (pds::lettera(d, dt::DT_QUATTORDICESIMA) == 'S' &&
        pds::lettera(a, dip::DIP_QUATTORDICESIMA) == 'S')
        ++n;
    if (pds::lettera(d, dt::DT_QUINDICESIMA) == 'S' &&
        pds::lettera(a, dip::DIP_QUINDICESIMA) == 'S')
        ++n;
    if (pds::lettera(d, dt::DT_SEDICESIMA) == 'S' && pds::lettera(a, dip::DIP_SEDICESIMA) == 'S')
        ++n;
    return n;
}

// The bands of the 'I' record turned into monthly bands for n monthly pays: the upper limits
// divided (but the tenth band's and the last band's in use), each band starting one cent above
// the previous one.
void fasceMensili(char* record, int n) {
    const Dec centesimo = Dec::daScalato(1000);
    for (int k = 0; k < 10; ++k) {
        const Dec annuo = pds::dec(record, dz::DZ_LIMITE_ANNUO, k);
        const bool ultima = k == 9 || pds::dec(record, dz::DZ_LIMITE_ANNUO, k + 1) == Dec{};
        Dec mensile = annuo;
        if (!ultima) {
            char importo[7];
            Dec::dividi(annuo, Dec::daIntero(n)).salva(importo, 7);
            labor::svc4::fnArrotondLire_EuroW32(importo, 0, valoriModulo().flagValuta);
            mensile = Dec::carica(importo, 7);
        }
        pds::setDec(record, dz::DZ_LIMITE_MENSILE, mensile, k);
        if (k > 0)
            pds::setDec(record, dz::DZ_LIMITE_INFERIORE,
                        pds::dec(record, dz::DZ_LIMITE_MENSILE, k - 1) + centesimo, k);
        pds::setDec(record, dz::DZ_AMPIEZZA, mensile - pds::dec(record, dz::DZ_LIMITE_INFERIORE, k),
                    k);
        if (ultima) break;
    }
}

}  // namespace

int fnVerificaAnnoTabellaDetrazioni(CalcoloBustaContext* ctx) {
    const int anno = annoFiscale(ctx);
    isam::ArchivioAperto detraz(ARCHIVIO_DETRAZ, 'r', 'm');
    if (!detraz) {
        char testo[160];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio : %s", detraz.errore(),
                      ARCHIVIO_DETRAZ);
        sbErroreBusta(99, testo);
        return 1;
    }
    const char tipo = valoriModulo().flagValuta != 0 ? 'E' : 'D';
    std::vector<char> record(static_cast<std::size_t>(detraz.lunghezzaRecord()), 0);
    pds::setLettera(record.data(), dz::DZ_TIPO, tipo);
    pds::setIntero(record.data(), dz::DZ_ANNO, anno);
    int trovato = anno;
    if (detraz.leggiEsatto(record) != 0) {
        // The latest earlier table of the same kind.
        trovato = 0;
        pds::setLettera(record.data(), dz::DZ_TIPO, tipo);
        pds::setIntero(record.data(), dz::DZ_ANNO, anno);
        int rc = detraz.leggiDaChiave(record);
        rc = rc == 0 ? detraz.leggiPrecedente(record) : detraz.leggiUltimo(record);
        for (; rc == 0; rc = detraz.leggiPrecedente(record)) {
            if (pds::lettera(record.data(), dz::DZ_TIPO) != tipo) break;
            if (pds::intero(record.data(), dz::DZ_ANNO) <= anno - 1) {
                trovato = pds::intero(record.data(), dz::DZ_ANNO);
                break;
            }
        }
        const bool silenzioso = bustaRiportataOVariata(ctx);
        if (trovato == 0) {
            if (silenzioso) return 0;
            fnMessaggioBusta(13, 18, 0, 12,
                             "In archivio non \xe8 presente alcuna Tabella deduzioni, detrazioni e "
                             "scaglioni di reddito utile per l'elaborazione della busta.");
            return 1;
        }
        if (!silenzioso) {
            char testo[400];
            std::snprintf(
                testo, sizeof testo,
                "Non \xe8 presente la tabella deduzioni, detrazioni e scaglioni di reddito "
                "relativa all'anno di elaborazione della busta paga, pertanto verr\xe0 "
                "utilizzata la tabella deduzioni, detrazioni e scaglioni di reddito "
                "relativa all'anno : %d",
                trovato);
            fnMessaggioBusta(12, 18, 0, 12, testo);
        }
    }
    if (pds::intero(ctx->recordBusta, bu::BU_ANNO_FISCALE) == 0)
        pds::setIntero(ctx->recordBusta, bu::BU_ANNO_FISCALE, trovato);
    return 0;
}

int fnLeggiDetrazioniEAddizionaleComunale(CalcoloBustaContext* ctx, char* record, char* altriDati,
                                          int selettore) {
    const bool riportata = pds::lettera(ctx->recordBusta, bu::BU_AGGIORNA_SCHEDA) == 'S';
    const int rc = fnLeggiTabellaBusta(annoFiscale(ctx), 0, selettore == 0 ? 'D' : 'I',
                                       ARCHIVIO_DETRAZ, record, riportata ? 0 : 1);
    if (rc != 1) return 1;
    const int mese = pds::intero(ctx->recordBusta, bu::BU_MESE);
    if ((mese == 1 || mese == 2) && mese == pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO))
        return 0;
    const int annoContabile = pds::intero(altriDati, pds::abuste::AB_ANNO_ADDIZIONALE_COMUNALE);
    if (annoContabile == 0) return 0;
    isam::ArchivioAperto taddcom(ARCHIVIO_TADDCOM, 'r', 'm');
    if (!taddcom) {
        char testo[160];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: %s", taddcom.errore(),
                      ARCHIVIO_TADDCOM);
        sbErroreBusta(99, testo);
        return 1;
    }
    const char* a = ctx->anagraficaDipendente;
    std::string_view comune = pds::testo(a, dip::DIP_COMUNE);
    if (comuneVuoto(comune)) comune = pds::testo(a, dip::DIP_COMUNE_2);
    if (comuneVuoto(comune) || comune.find('\0') != std::string_view::npos) return 1;
    std::vector<char> chiave(static_cast<std::size_t>(taddcom.lunghezzaRecord()), 0);
    pds::setTesto(chiave.data(), pds::taddcom::TA_COMUNE, comune);
    pds::setIntero(chiave.data(), pds::taddcom::TA_ANNO, annoContabile);
    pds::setTesto(chiave.data(), pds::taddcom::TA_TIPO, "1");
    pds::setIntero(chiave.data(), pds::taddcom::TA_PROGRESSIVO, 0);
    const int lettura = taddcom.leggiEsatto(chiave);
    if (lettura == 0 || riportata || ctx->flagVariazione != 0) return 0;
    char testo[200];
    if (lettura == isam::ENOREC)
        std::snprintf(
            testo, sizeof testo,
            "Attenzione !! Tabella Addiz. Comunale non presente per l'anno contabile <%d>",
            annoContabile);
    else
        std::snprintf(testo, sizeof testo, "Errore <%d> in lettura archivio : /usr/base/addcom",
                      lettura);
    sbErroreBusta(99, testo);
    return 1;
}

int sbCaricaTabelleFiscaliPeriodo(CalcoloBustaContext* ctx, char* altriDati) {
    FiscaliPeriodo& f = ctx->fiscali;
    pds::setLettera(ctx->recordBusta, bu::BU_CATEGORIA_LAVORATORE,
                    pds::lettera(ctx->anagraficaDipendente, dip::DIP_CATEGORIA_LAVORATORE));
    char detrazioni[DIMENSIONE_RECORD];
    if (fnLeggiDetrazioniEAddizionaleComunale(ctx, detrazioni, altriDati, 0) != 0) return -1;

    char record[DIMENSIONE_RECORD];
    const int annoMaster = std::max(pds::intero(ctx->anagraficaDipendente, dip::DIP_ANNO), 2015);
    const int ulteriori = fnLeggiTabellaBusta(annoMaster, 0, 'O', ARCHIVIO_DETRAZ, record, 0);
    if (ulteriori < 0) return -1;
    if (ulteriori == 1) {
        copiaDec(f.ulterioriDetrazioni[0], record, dz::DZ_PERCENTUALE_LIMITE_FONDO_PENSIONE);
        copiaDec(f.ulterioriDetrazioni[1], record, dz::DZ_LIMITE_ESENZIONE_FONDO_PENSIONE);
    }
    const int inps = fnLeggiTabellaBusta(pds::intero(ctx->recordBusta, bu::BU_ANNO), 0, 'A',
                                         ARCHIVIO_DINPS, record, 0);
    if (inps < 0) return -1;
    if (inps == 1) {
        copiaDec(f.valoreInps, record, pds::dinps::DI_VALORE_41);
        for (int j = 0; j < 6; ++j) {
            copiaDec(f.coppieInps[j][0], record, pds::dinps::DI_COPPIA_A, j);
            copiaDec(f.coppieInps[j][1], record, pds::dinps::DI_COPPIA_B, j);
        }
    }
    const int tabella1 = fnLeggiTabellaBusta(1, 0, '1', ARCHIVIO_TABE, record, 0);
    if (tabella1 < 0) return -1;
    if (tabella1 == 1) {
        f.carattereTabella1 = pds::lettera(record, te::TE_1_CARATTERE_218);
        copiaDec(f.valoriTabella1[0], record, te::TE_1_VALORE_108);
        copiaDec(f.valoriTabella1[1], record, te::TE_LIMITE_ESENZIONE_ADDIZIONALI);
        copiaDec(f.valoriTabella1[2], record, te::TE_DIVISORE_DECONTRIBUZIONE);
        copiaDec(f.valoriTabella1[3], record, te::TE_1_VALORE_136);
        copiaDec(f.detrazioni[0], detrazioni, dz::DZ_DETRAZIONE_80);
        copiaDec(f.detrazioni[1], detrazioni, dz::DZ_DETRAZIONE_210);
        copiaDec(f.detrazioni[2], detrazioni, dz::DZ_DETRAZIONE_3);
        copiaDec(f.detrazioni[3], detrazioni, dz::DZ_DETRAZIONE_10);
        copiaDec(f.detrazioni[4], detrazioni, dz::DZ_DETRAZIONE_17);
    } else {
        f.carattereTabella1 = ' ';
        std::memset(f.valoriTabella1, 0, sizeof f.valoriTabella1);
        std::memset(f.detrazioni, 0, sizeof f.detrazioni);
        std::memset(f.coppieInps, 0, sizeof f.coppieInps);
    }
    const int tabella6 = fnLeggiTabellaBusta(1, 0, '6', ARCHIVIO_TABE, record, 0);
    if (tabella6 < 0) return -1;
    if (tabella6 == 1) {
        copiaDec(f.valoriTabella6[0], record, te::TE_ALIQUOTA_GENERALE);
        copiaDec(f.valoriTabella6[1], record, te::TE_6_VALORE_66);
        copiaDec(f.valoriTabella6[2], record, te::TE_6_VALORE_73);
        f.carattereTabella6 = pds::lettera(record, te::TE_6_CARATTERE_171);
    } else {
        std::memset(f.valoriTabella6, 0, sizeof f.valoriTabella6);
        f.carattereTabella6 = ' ';
    }

    char fasce[DIMENSIONE_RECORD];
    if (fnLeggiDetrazioniEAddizionaleComunale(ctx, fasce, altriDati, 1) != 0) return -1;
    if (pds::lettera(ctx->recordDitta, dt::DT_FASCE_MENSILI) == 'S')
        fasceMensili(fasce, mensilita(ctx));
    for (int k = 0; k < 10; ++k) {
        copiaDec(f.ampiezzaFasce[k], fasce, dz::DZ_AMPIEZZA, k);
        copiaDec(f.aliquotaFasce[k], fasce, dz::DZ_ALIQUOTA, k);
    }

    if (!bustaRiportataOVariata(ctx)) return 0;
    std::memset(record, ' ', sizeof record);
    std::memcpy(pds::posto(record, pds::tabco::TC_CONTRATTO),
                pds::posto(ctx->anagraficaDipendente, dip::DIP_CONTRATTO), 2);
    std::memcpy(pds::posto(record, pds::tabco::TC_LIVELLO),
                pds::posto(ctx->anagraficaDipendente, dip::DIP_LIVELLO), 1);
    const int contratto = fnLeggiTabellaBusta(0, 0, '1', ARCHIVIO_TABCO, record, 0);
    if (contratto < 0) return -1;
    if (contratto == 1) {
        f.tipoContratto = pds::lettera(record, pds::tabco::TC_TIPO_PAGA);
        f.interoContratto = pds::intero(record, pds::tabco::TC_INTERO_1636);
        std::memcpy(f.descrizioneContratto, pds::posto(record, pds::tabco::TC_DESCRIZIONE),
                    sizeof f.descrizioneContratto);
        char qualifica[DIMENSIONE_RECORD];
        if (fnLeggiTabellaBusta(pds::intero(ctx->recordBusta, bu::BU_QUALIFICA), 0, '2',
                                ARCHIVIO_TABQU, qualifica, 0) == 1)
            std::memcpy(f.descrizioneQualifica, pds::posto(qualifica, pds::tabqu::TQ_DESCRIZIONE),
                        sizeof f.descrizioneQualifica);
    } else {
        f.tipoContratto = ' ';
        f.interoContratto = 0;
        std::memset(f.descrizioneContratto, ' ', sizeof f.descrizioneContratto);
    }
    return 0;
}

}  // namespace kal::payslip
