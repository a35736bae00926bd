#include "collab_payslip/interfaccia/progressivi_fiscali_sub.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/impostazione_contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/contributi/imponibili_sub.hpp"
#include "collab_payslip/testata/anno_conguaglio_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/descriptors/sub/progressivi_fiscali.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/rapporti_precedenti.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace pf = pds::sub_progressivi_fiscali;

// The payslip's fields its record carries, at their places.
constexpr const pds::Campo* campiBusta[] = {&sb::SB_ANNO, &sb::SB_COLLABORATORE, &sb::SB_MESE,
                                           &sb::SB_GENERE, &sb::SB_NUMERO, &sb::SB_108,
                                           &sb::SB_STATO_PAGAMENTO, &sb::SB_IMPONIBILE_FISCALE};

// Adds the record, or rewrites the one of its key: 0, or 1 when neither can be done (told).
int scrivi(isam::ArchivioAperto& archivio, const char* nome, const std::vector<char>& record) {
    if (archivio.aggiungi(record) == 0 || archivio.riscrivi(record) == 0) return 0;
    sbErroreSub(fmt::format("Errore <{}> in scrittura file: {}", isam::get_iserrno(), nome));
    return 1;
}

Dec importoVoci(const char* causali, std::initializer_list<std::string_view> voci) {
    Dec totale;
    if (causali != nullptr)
        fnImportoRecordCausaliSub(causali, std::span<const std::string_view>(voci), true, totale);
    return totale;
}

// The walk of the payslips of a year: the current payslip, the month whose adjustment takes its
// tax from the new-adjustment data, the archive, and whether a write failed.
struct Scrittura {
    const char* busta;
    int tipo;
    isam::ArchivioAperto* archivio;
    const char* nome;
    bool fallita = false;
};

int scriviBusta(char* b, void* dati) {
    auto& s = *static_cast<Scrittura*>(dati);
    std::vector<char> causali(LUNGHEZZA_RECORD, '\0'), conguaglio(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(b, causali.data(), 1, 0) != 0 ||
        labor::files::fnLAVAccessoDatiNuovoConguaglioW32(b, conguaglio.data(), 1, 0) != 0 ||
        pds::lettera(s.busta, sb::SB_FLAG_HOST) == '1')
        return 1;
    if (fnScriviRecordTempProgressiviSub(b, causali.data(), conguaglio.data(), *s.archivio, s.nome,
                                         s.tipo, false) != 0) {
        s.fallita = true;
        return 2;
    }
    return 1;
}

// The payslips of `anno` of the collaborator from January: to December with `aMese` 12 and no
// payslip to stop at, else up to the current payslip. False when a record could not be written or
// "buste" cannot be opened (told).
bool scriviBusteAnno(Scrittura& s, int anno, int aMese, bool finoAllaBusta) {
    const char* b = s.busta;
    const int letti = labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        anno, 1, pds::intero(b, sb::SB_COLLABORATORE), "AB", finoAllaBusta ? -1 : 0, aMese,
        static_cast<unsigned char>(pds::lettera(b, sb::SB_GENERE)), pds::intero(b, sb::SB_NUMERO),
        0, scriviBusta, &s);
    if (letti < 0) {
        sbErroreSub(fmt::format("Errore <{}> in apertura archivio: buste", isam::get_iserrno()));
        return false;
    }
    return !s.fallita;
}

}  // namespace

int fnScriviRecordTempProgressiviSub(const char* busta, const char* causali,
                                     const char* conguaglio, isam::ArchivioAperto& archivio,
                                     const char* nome, int tipo, bool soloDaLuglio2023) {
    if (soloDaLuglio2023 && fnDataRiformaSportSub(pds::data(busta, sb::SB_DATA_PAGAMENTO)) == 0)
        return 0;
    std::vector<char> r(LUNGHEZZA_RECORD, '\0');
    r[0] = busta[0];
    for (const pds::Campo* c : campiBusta)
        pds::copia(r.data(), busta, *c);
    // The tax withheld: an adjustment payslip of the month that takes it from its new-adjustment
    // data gives that data's net tax less the credit used; another adjustment payslip none.
    Dec irpef;
    if (pds::lettera(busta, sb::SB_CONGUAGLIO) != 'C')
        irpef = pds::dec(busta, sb::SB_IRPEF_NETTA);
    else if (conguaglio != nullptr && (tipo == 1 || tipo == 2) &&
             pds::intero(busta, sb::SB_MESE) == tipo)
        irpef = pds::dec(conguaglio, pds::sub_dati_conguaglio::SC_IRPEF_NETTA) -
                pds::dec(busta, sb::SB_CREDITO_USATO);
    irpef += importoVoci(causali, {"IRPFOR"});
    pds::setDec(r.data(), sb::SB_IRPEF_NETTA, irpef.segno() < 0 ? Dec{} : irpef);
    pds::setDec(r.data(), sb::SB_ACCONTO_COMUNALE_TRATTENUTO,
                importoVoci(causali, {"COMACC", "ACCFOR"}));
    return scrivi(archivio, nome, r);
}

int fnScriviTotaliTempProgressiviSub(int azienda, int anno, int collaboratore,
                                     isam::ArchivioAperto& archivio, const char* nome) {
    std::vector<char> r(LUNGHEZZA_RECORD, '\0');
    pds::setLettera(r.data(), pf::PF_TIPO, 'T');
    pds::setIntero(r.data(), pf::PF_ANNO, anno);
    pds::setIntero(r.data(), pf::PF_COLLABORATORE, collaboratore);
    // The earlier employments' taxable, tax and municipal surtax (balance and advance) of the
    // year, and the numeric sheet's previous December's tax. The previous December's taxable
    // stays 0, as the calculation data have it: the sheet's bytes there are its months' marks.
    std::vector<char> anagrafica(LUNGHEZZA_RECORD, '\0'), numerica(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), anno, collaboratore, 1,
                                                          1) == 0 &&
        labor::files::fnLAVAccessoNumericaDipendentiW32(numerica.data(), anno, collaboratore, 1,
                                                        1) == 0) {
        labor::svc5::StrutturaArchDipPrec p;
        labor::svc5::sbInizializzaStruttura_ArchDipPrecW32(&p);
        if (labor::svc5::fnImpostaStruttura_ArchDipPrecW32(&p, "sub", azienda, numerica.data()) ==
                0 &&
            labor::svc5::fnSommaCampiArchivioDipPREC_W32(&p) > 0) {
            const auto totale = [](const char(&campo)[7]) { return Dec::carica(campo, 7); };
            pds::setDec(r.data(), pf::PF_IMPONIBILE_RAPPORTI_PRECEDENTI,
                        totale(p.ImponibileFiscale));
            pds::setDec(r.data(), pf::PF_RITENUTE_RAPPORTI_PRECEDENTI, totale(p.RitenuteIrpef));
            pds::setDec(r.data(), pf::PF_ALTRI_RAPPORTI_PRECEDENTI,
                        totale(p.AddizionaleComunale) + totale(p.AccontoAddizionaleComunale));
        }
        pds::setDec(r.data(), pf::PF_RITENUTE_DICEMBRE_PRECEDENTE,
                    pds::dec(numerica.data(), pds::sub_numerica::NS_RITENUTE_DICEMBRE_PRECEDENTE));
    }
    return scrivi(archivio, nome, r);
}

int32_t fnScriviFileTempProgressiviSub(const char* nome, int32_t azienda, const char* busta,
                                       const char* causali, int32_t tipo) {
    if (nome == nullptr || busta == nullptr) return -1;
    std::vector<char> ditta(LUNGHEZZA_RECORD, '\0');
    if (fnLeggiDittaSub(ditta.data(), azienda) == 0) return 0;
    const bool precedente = fnConguaglioAnnoPrecedente(busta, ditta.data()) == 1;
    const int anno = pds::intero(busta, sb::SB_ANNO);
    const int collaboratore = pds::intero(busta, sb::SB_COLLABORATORE);
    isam::ArchivioAperto archivio(nome, 'u', 'a');
    if (!archivio) {
        sbErroreSub(fmt::format("Errore <{}> in apertura archivio: {}", archivio.errore(), nome));
        return -1;
    }
    Scrittura s{busta, tipo, &archivio, nome};
    if (precedente) {
        if (!scriviBusteAnno(s, anno - 1, 12, false) ||
            fnScriviTotaliTempProgressiviSub(azienda, anno - 1, collaboratore, archivio, nome) != 0)
            return -1;
        if (pds::lettera(busta, sb::SB_FINE_COLLABORAZIONE) != 'S') return 0;
    }
    if (!scriviBusteAnno(s, anno, pds::intero(busta, sb::SB_MESE), true) ||
        fnScriviTotaliTempProgressiviSub(azienda, anno, collaboratore, archivio, nome) != 0)
        return -1;
    const char conguaglio = pds::lettera(busta, sb::SB_FLAG_HOST);
    if ((conguaglio != '1' && conguaglio != '2') || pds::lettera(busta, sb::SB_GENERE) != 'B')
        return fnScriviRecordTempProgressiviSub(busta, causali, nullptr, archivio, nome, tipo,
                                                false) == 0
                   ? 0
                   : -1;
    return 0;
}

}  // namespace kal::collab
