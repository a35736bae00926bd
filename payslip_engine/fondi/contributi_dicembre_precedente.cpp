#include "payslip_engine/fondi/contributi_dicembre_precedente.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/fondi/enti_bilaterali_busta.hpp"
#include "payslip_engine/fondi/totale_sanice_cassa_edile.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/enbilbus.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tabebi.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/descriptors/pag/tcoass.hpp"
#include "platform/labor/enti_bilaterali.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace di = pds::dip;
namespace tb = pds::tabae;
namespace eb = pds::tabebi;
namespace ta = pds::tcoass;
namespace bil = labor::bilaterali;
using core::Dec;

constexpr int FONDI_DIRIGENTI = 8;
constexpr int ANNO_MARCHE_FONDI = 2014;
// Answers of the payslip walk's visitor.
constexpr int PROSEGUI = 1;
constexpr int FERMA = 2;
constexpr int SALTA = 3;

bool si(const char* record, const pds::Campo& c, int k = 0) {
    return pds::lettera(record, c, k) == 'S';
}
Dec positivo(Dec x) {
    return x.segno() < 0 ? -x : x;
}

struct Totali {
    Dec versato, dedotto;
};

// ---- one payslip ----

int fnSommaEnteBilateraleAnno(char* riga, void* dati) {
    auto& t = *static_cast<Totali*>(dati);
    std::vector<char> ente(DIMENSIONE_RECORD, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(riga, pds::enbilbus::EN_CODICE_ENTE), 0,
                                            'E', "/usr/pag/base/tabebi", ente.data(), 1) < 1)
        return bil::VISITA_PROSEGUI;
    const Dec c = pds::dec(riga, pds::enbilbus::EN_TOTALE_AZIENDA);
    if (si(ente.data(), eb::EB_AZIENDA_NEL_VERSATO)) t.versato += c;
    if (si(ente.data(), eb::EB_AZIENDA_NEL_VERSATO) || si(ente.data(), eb::EB_AZIENDA_NEL_DEDOTTO))
        t.dedotto += c;
    if (si(ente.data(), eb::EB_DIPENDENTE_NEL_VERSATO))
        t.versato += pds::dec(riga, pds::enbilbus::EN_TOTALE_DIPENDENTE);
    t.dedotto += pds::dec(riga, pds::enbilbus::EN_DEDOTTO_IRPEF);
    return bil::VISITA_PROSEGUI;
}

void fondiDirigentiBusta(const char* busta, const char* anagrafica, Totali& t) {
    std::vector<char> q(DIMENSIONE_RECORD, '\0');
    pds::setData(q.data(), pds::tabqu::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA));
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(anagrafica, di::DIP_QUALIFICA), 1, '2',
                                            "/usr/pag/base/tabqu", q.data(), 0) != 1 ||
        pds::lettera(q.data(), pds::tabqu::TQ_70) != 'D')
        return;
    std::vector<char> s(DIMENSIONE_RECORD, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(anagrafica, di::DIP_SETTORE), 0, 'B',
                                            "/usr/pag/base/tabae", s.data(), 1) != 1)
        return;
    std::vector<char> altri(2 * DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), 1, 1) != 0) return;
    for (int k = 0; k < FONDI_DIRIGENTI; ++k) {
        const Dec e = pds::dec(altri.data(), ab::AB_QUOTA_DIPENDENTE_FONDO_DIRIGENTI, k);
        const Dec c = pds::dec(altri.data(), ab::AB_IMPONIBILE_ALIQUOTA, k);
        if (si(s.data(), tb::TB_B_DIPENDENTE_NEL_VERSATO, k)) t.versato += e;
        if (si(s.data(), tb::TB_B_AZIENDA_NEL_VERSATO, k)) t.versato += c;
        if (!si(s.data(), tb::TB_B_MAI_DEDOTTO, k)) {
            t.dedotto += e;
            if (si(s.data(), tb::TB_B_AZIENDA_NEL_VERSATO, k) ||
                si(s.data(), tb::TB_B_AZIENDA_NEL_DEDOTTO, k))
                t.dedotto += c;
        }
    }
}

void entiEFondoBusta(const char* busta, int ditta, Totali& t) {
    bil::StrutturaENBILBUS s = fnRichiestaEntiBilateraliBusta(busta, ditta, 0);
    s.Busta = busta;
    bil::fnLetturaArchivioENBILBUS_W32(&s, fnSommaEnteBilateraleAnno, &t);
    std::vector<char> nc(2 * DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, nc.data(), 1, 1) != 0) return;
    const int codice = pds::intero(nc.data(), ab::AB_CHIAVE_TCOASS);
    std::vector<char> fondo(DIMENSIONE_RECORD, '\0');
    if (codice == 0 || labor::svc4::LeggiArchivioLire_Euro(codice, 0, 'A', "/usr/pag/base/tcoass",
                                                           fondo.data(), 1) < 1)
        return;
    const Dec c = pds::dec(nc.data(), ab::AB_IMPONIBILE_ASSISTENZA);
    const Dec e = pds::dec(nc.data(), ab::AB_ULTERIORE_ASSISTENZA);
    if (si(fondo.data(), ta::TA_AZIENDA_NEL_VERSATO)) t.versato += c;
    if (si(fondo.data(), ta::TA_AZIENDA_NEL_VERSATO) ||
        si(fondo.data(), ta::TA_AZIENDA_NEL_DEDOTTO))
        t.dedotto += c;
    if (si(fondo.data(), ta::TA_DIPENDENTE_NEL_VERSATO)) t.versato += e;
    t.dedotto += e;
}

void ediliBusta(const char* busta, const char* anagrafica, Totali& t) {
    std::vector<char> causali(2 * DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0) return;
    char conass[7] = {}, cassce[7] = {};
    labor::files::fnLAVLeggiImportoCausaleW32(causali.data(), conass, "CONASS", 0);
    labor::files::fnLAVLeggiImportoCausaleW32(causali.data(), cassce, "CASSCE", 0);
    const Dec totale = positivo(Dec::carica(conass, 7) + Dec::carica(cassce, 7));
    char d[7] = {}, p[7] = {};
    fnTotaleSaniceCassaEdile(anagrafica, busta, causali.data(), d, p);
    t.versato += totale + Dec::carica(p, 7);
    t.dedotto += totale + Dec::carica(d, 7);
}

// ---- the previous December's walk ----

struct Dicembre {
    const char* anagrafica;
    const char* ditta;
    int meseConguaglio;
    bool trovata = false;
    Totali totali;
};

bool aggiuntiva(const char* busta) {
    return pds::lettera(busta, bu::BU_GENERE) == 'A';
}

int fnDicembreNonConguagliato(char* busta, void* dati) {
    auto& x = *static_cast<Dicembre*>(dati);
    const StatoConguaglioBusta s = sbStatoConguaglioBusta(busta, x.anagrafica);
    const char m = s.marca;
    const bool c = !(m == ' ' || m == '3');
    const int mese = x.meseConguaglio;
    if (pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S') return PROSEGUI;
    if (mese == 1 || mese == 2) return PROSEGUI;
    if (aggiuntiva(busta) && s.cessato) return PROSEGUI;
    if (mese != 11) {
        const bool base = pds::lettera(busta, bu::BU_GENERE) == 'B';
        if (pds::lettera(x.anagrafica, di::DIP_DETRAZIONI) == 'S' || !c ||
            !((m != '3' && base) || (m == '1' && s.tredicesima == 'S')))
            return PROSEGUI;
    }
    x.trovata = true;
    return s.tredicesima == 'S' ? FERMA : PROSEGUI;
}

int fnBustaDicembreRapportoCorrente(char* busta, void* dati) {
    auto& x = *static_cast<Dicembre*>(dati);
    if (pds::data(busta, bu::BU_DATA_ASSUNZIONE) ==
        pds::data(x.anagrafica, di::DIP_DATA_ASSUNZIONE)) {
        char v[7], d[7];
        x.totali.versato.salva(v, 7);
        x.totali.dedotto.salva(d, 7);
        sbContributiAssistenzialiBusta(busta, x.ditta, v, d);
        x.totali.versato = Dec::carica(v, 7);
        x.totali.dedotto = Dec::carica(d, 7);
    }
    return SALTA;
}

struct PrimaConguaglio {
    int mese = 0;
};
int fnPrimaBustaConConguaglio(char* busta, void* dati) {
    auto& x = *static_cast<PrimaConguaglio*>(dati);
    if (pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) != 'C' ||
        pds::data(busta, bu::BU_DATA_CESSAZIONE) != 0)
        return PROSEGUI;
    x.mese = pds::intero(busta, bu::BU_MESE);
    return FERMA;
}

}  // namespace

StatoConguaglioBusta sbStatoConguaglioBusta(const char* busta, const char* anagrafica) {
    StatoConguaglioBusta s;
    const bool conguaglio = pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C';
    if (!(aggiuntiva(busta) && pds::lettera(busta, bu::BU_SOTTOGENERE) == 'T')) {
        s.marca = pds::lettera(busta, bu::BU_LETTERA_CONGUAGLIO_2);
        s.conguaglio = conguaglio ? 'S' : 'N';
        return s;
    }
    if (conguaglio) {
        s.tredicesima = 'S';
        s.conguaglio = 'N';
        s.marca = '1';
        return s;
    }
    s.tredicesima = 'N';
    sbStatoConguaglioBustaBase(busta, anagrafica, s);
    return s;
}

void sbStatoConguaglioBustaBase(const char* busta, const char* anagrafica,
                                StatoConguaglioBusta& stato) {
    struct Dati {
        const char* anagrafica;
        StatoConguaglioBusta* stato;
    } dati{anagrafica, &stato};
    stato.conguaglio = 'N';
    const int mese = pds::intero(busta, bu::BU_MESE);
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), mese, pds::intero(busta, bu::BU_DIPENDENTE), "B", 0, mese,
        ' ', 0, 0,
        [](char* base, void* d) {
            auto& x = *static_cast<Dati*>(d);
            if (pds::lettera(base, bu::BU_CONGUAGLIO_FISCALE) == 'C') {
                x.stato->conguaglio = 'S';
                x.stato->marca = pds::lettera(base, bu::BU_LETTERA_CONGUAGLIO_2);
            }
            if (labor::svc5::fnLicenziamentoRapportoCorrenteW32(x.anagrafica, base) == 1)
                x.stato->cessato = true;
            return PROSEGUI;
        },
        &dati);
}

int fnMeseConguaglioAnno(int anno, int dipendente, const char* ditta) {
    PrimaConguaglio p;
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(anno, 11, dipendente, "AB", 0, 12, ' ', 0, 0,
                                                       fnPrimaBustaConConguaglio, &p);
    if (p.mese != 0) return p.mese;
    const int mese = pds::intero(ditta, pds::ditte::DT_MESE_CONGUAGLIO);
    return mese != 0 ? mese : 12;
}

void sbContributiAssistenzialiBusta(const char* busta, const char* ditta, char* versato,
                                    char* dedotto) {
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    if (genere != 'A' && genere != 'B') return;
    if (pds::lettera(busta, bu::BU_DECESSO) == 'S' &&
        pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C')
        return;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    std::vector<char> anagrafica(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(
            anagrafica.data(), anno, pds::intero(busta, bu::BU_DIPENDENTE), 1, 0) != 0)
        return;
    Totali t{Dec::carica(versato, 7), Dec::carica(dedotto, 7)};
    if (anno >= ANNO_MARCHE_FONDI) fondiDirigentiBusta(busta, anagrafica.data(), t);
    entiEFondoBusta(busta, pds::intero(ditta, pds::ditte::DT_DITTA), t);
    ediliBusta(busta, anagrafica.data(), t);
    t.versato.salva(versato, 7);
    t.dedotto.salva(dedotto, 7);
}

int sbContributiDicembrePrecedente(char* versato, char* dedotto, int anno, int dipendente,
                                   const char* ditta) {
    Dec{}.salva(versato, 7);
    Dec{}.salva(dedotto, 7);
    std::vector<char> anagrafica(DIMENSIONE_RECORD, '\0');
    const int rc = labor::files::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), anno,
                                                                     dipendente, 1, 0);
    if (rc != 0) return rc;
    Dicembre x{anagrafica.data(), ditta, fnMeseConguaglioAnno(anno - 1, dipendente, ditta), false,
               Totali{}};
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(anno - 1, 12, dipendente, "AB", 0, 12, ' ',
                                                       0, 0, fnDicembreNonConguagliato, &x);
    if (!x.trovata) return 0;
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(anno - 1, 12, dipendente, "AB", 0, 12, ' ',
                                                       0, 0, fnBustaDicembreRapportoCorrente, &x);
    x.totali.versato.salva(versato, 7);
    x.totali.dedotto.salva(dedotto, 7);
    return 0;
}

}  // namespace kal::payslip
