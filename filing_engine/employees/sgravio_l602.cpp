#include "filing_engine/employees/sgravio_l602.hpp"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/posting/voce_dm10_periodo.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/mesi_trascorsi.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"
#include "platform/labor/trova_decorrenza.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace dp = pds::dip;
namespace lf = labor::files;
using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr int CODICE_TABELLA_QUALIFICHE = 50;
constexpr int ULTIMO_ANNO = 2018;
constexpr int ULTIMO_MESE_ULTIMO_ANNO = 11;
constexpr int MESI_SGRAVIO = 24;
constexpr int MESI_PRIMA_FASCIA = 12;
namespace ab = pds::abuste;
namespace tq = pds::tabqu;
// The element of the qualification's sector and band in force: its two rates are added to the
// relief kept.
namespace is = pds::idsett;
Dec percento(Dec base, Dec percentuale) {
    return Dec::dividi(base * percentuale, Dec::daIntero(100));
}
Dec valore(const char* testo) {
    return *Dec::daTesto(testo);
}

struct Differenze {
    int tipo;
    int azienda;
    Dec totale;
    // The rate difference of the last base or additional payslip.
    Dec aliquota;
};

bool unaDi(std::string_view valore, std::initializer_list<std::string_view> elenco) {
    return std::find(elenco.begin(), elenco.end(), valore) != elenco.end();
}

// Adds the relief the payslip did not take.
int fnDifferenzaL602Busta(char* busta, void* dati) {
    auto& d = *static_cast<Differenze*>(dati);
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    const bool baseAggiuntiva = genere == 'A' || genere == 'B';
    const bool tipiNuovi = d.tipo == 3 || d.tipo == 4;
    const core::DataCivile assunzione = core::dataDaNumero(
        pds::data(busta, baseAggiuntiva ? bu::BU_DATA_ASSUNZIONE : bu::BU_DATA_ASSUNZIONE_CIL));
    // Relief counts from the later of the hiring month and September 2015.
    int annoInizio = assunzione.anno, meseInizio = assunzione.mese;
    if (annoInizio * 12 + meseInizio < 2015 * 12 + 9) annoInizio = 2015, meseInizio = 9;
    const int mesi = labor::svc5::fnMesiTrascorsiW32(
        annoInizio, meseInizio, pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE));
    if (mesi > MESI_SGRAVIO) return 1;

    std::vector<char> qualifica(LUNGHEZZA_RECORD, '\0');
    Dec imponibile;
    const char* data = nullptr;
    if (baseAggiuntiva) {
        std::vector<char> altri(LUNGHEZZA_RECORD, '\0'), conguaglio(LUNGHEZZA_RECORD, '\0');
        if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0) != 0 ||
            lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(), lf::MODO_LEGGI, 0) !=
                0)
            return 1;
        const std::string_view categoria = pds::testo(altri.data(), ab::AB_CATEGORIA);
        const Dec aliquotaBusta = pds::dec(busta, bu::BU_ALIQUOTA_2);
        if (!tipiNuovi) {
            if (!unaDi(categoria, {"M0", "PA"})) return 1;
            d.aliquota = aliquotaBusta - pds::dec(conguaglio.data(), ab::AB_NC_ALIQUOTA);
        } else {
            if (!unaDi(categoria, {"M1", "PB"}) ||
                fnPreparaDatiQualifica(busta, conguaglio.data(), qualifica.data()) != 1)
                return 1;
            char tipo[2];
            if (labor::svc5::fnLeggiTipoContribuzioneW32(busta, 2, tipo, d.azienda, 0, 0) <= 0 ||
                !unaDi(std::string_view(tipo, 2), {"J3", "J5", "K3", "K5"}) ||
                assunzione.anno < 2017)
                return 1;
            d.aliquota = aliquotaBusta - pds::dec(conguaglio.data(), ab::AB_NC_ALIQUOTA) -
                         pds::dec(busta, bu::BU_ALIQUOTA) +
                         pds::dec(conguaglio.data(), ab::AB_NC_ALIQUOTA_LAVORATORE);
        }
        imponibile = pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
        data = pds::posto(busta, bu::BU_DATA);
    } else {
        imponibile = pds::dec(busta, bu::BU_IMPORTO_CESSAZIONE);
        if (imponibile.zero() || d.aliquota.zero() ||
            fnPreparaDatiQualifica(busta, nullptr, qualifica.data()) != 1)
            return 1;
        data = pds::posto(busta, bu::BU_DATA_CIL);
    }

    const Dec quotaBase = valore(mesi <= MESI_PRIMA_FASCIA ? "1.5" : "3");
    Dec spettante, goduto;
    if (!tipiNuovi) {
        if (d.aliquota != valore("10.84")) return 1;
        spettante = percento(imponibile, Dec::daIntero(5));
        goduto = percento(imponibile, quotaBase);
    } else {
        Dec aliquotaGoduta = quotaBase + valore("1.61");
        std::vector<char> elemento(lf::LUNGHEZZA_ELEMENTO_SETTORE, '\0');
        if (lf::fnLAVTrovaDecorrenzaW32(pds::intero(qualifica.data(), tq::TQ_SETTORE),
                                        pds::intero(qualifica.data(), tq::TQ_FASCIA), data,
                                        elemento.data()) >= 0)
            aliquotaGoduta += pds::dec(elemento.data(), is::IS_ALIQUOTA_118) +
                              pds::dec(elemento.data(), is::IS_ALIQUOTA_126);
        spettante = percento(imponibile, d.aliquota);
        goduto = percento(imponibile, aliquotaGoduta);
    }
    if (spettante - goduto > Dec{}) d.totale += spettante - goduto;
    return 1;
}

}  // namespace

int fnPostaSgravioL602(const char* parametri, const char* mtele, const char* dipendente,
                       const char* supplementari) {
    if (parametri == nullptr || mtele == nullptr || dipendente == nullptr ||
        supplementari == nullptr)
        return 0;
    const int tipo = pds::intero(supplementari, pds::dipa::DA_TIPO_SGRAVIO);
    int annoInizio = 0, meseInizio = 0;
    if (tipo == 1 || tipo == 2)
        annoInizio = 2015, meseInizio = 9;
    else if (tipo == 3 || tipo == 4)
        annoInizio = 2017, meseInizio = 1;
    else
        return 0;
    VoceDM10 voce;
    std::memset(&voce, 0, sizeof voce);
    sbInizializzaVoceDM10(&voce, parametri, mtele);
    if (annoParametri(parametri) == 2019 && meseParametri(parametri) == 1 &&
        fnEsisteVoceDM10Periodo(&voce, 12, 2018, "L602") == 1)
        return 0;

    Differenze d{tipo, aziendaParametri(parametri), Dec{}, Dec{}};
    const int numero = pds::intero(dipendente, dp::DIP_NUMERO);
    for (int anno = annoInizio; anno <= ULTIMO_ANNO; ++anno)
        lf::fnLAVFunzioneStandardLetturaBusteW32(anno, anno == annoInizio ? meseInizio : 1, numero,
                                                 "ABCIL", 0,
                                                 anno == ULTIMO_ANNO ? ULTIMO_MESE_ULTIMO_ANNO : 12,
                                                 ' ', 0, 0, fnDifferenzaL602Busta, &d);
    if (d.totale.zero()) return 0;
    std::vector<char> qualifica(LUNGHEZZA_RECORD, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(dipendente, dp::DIP_QUALIFICA), 1,
                                            CODICE_TABELLA_QUALIFICHE, "/usr/pag/base/tabqu",
                                            qualifica.data(), 1) != 1)
        return 0;
    voce.RecordQualifica = qualifica.data();
    std::memcpy(voce.Codice, "L602", sizeof voce.Codice);
    arrotondatoValuta(d.totale, 0).salva(voce.Importo, LUNGHEZZA_DECIMALE);
    return fnPostaVoceDM10(&voce) > 0 ? 1 : 0;
}

}  // namespace kal::filing
