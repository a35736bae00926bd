#include "archive_objects/base/filtro_vista.hpp"

#include "platform/descriptors/uniarc01/anagrafiche_clienti_fornitori.hpp"
#include "platform/descriptors/uniarc01/clienti_fornitori.hpp"

namespace kal::archivi {

namespace {

// A field of the view's record; blanks when the record is shorter than the field's end.
std::string campoVista(const std::string& record, const pds::Campo& campo) {
    if (record.size() < static_cast<std::size_t>(campo.offset)) return {};
    std::string t = record.substr(campo.offset, campo.lunghezza);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\0'))
        t.pop_back();
    return t;
}

}  // namespace

int32_t cReadRecordVista::IRecordRead_OnRecordRead(const std::string& record) const {
    namespace ape = pds::uniarc01::ape;
    namespace cfana = pds::uniarc01::cfana;
    int32_t risposta = 0;
    if ((tipoFiltro_ & 8) != 0) {
        const bool escluso =
            campoVista(record, recordCFAna_ ? cfana::CFANARIPORTOCTI : ape::CFRIPORTOCTI) == "S";
        risposta =
            (((filtroCTI_ & 1) != 0 && escluso) || ((filtroCTI_ & 2) != 0 && !escluso)) ? 1 : 0;
        if ((filtroCTI_ & 2) != 0 && risposta == 1 && (tipoFiltro_ & 128) != 0) {
            // The holders' test: accounts have no such field and always show.
            if (recordCFAna_) {
                const std::string tipo = campoVista(record, cfana::CFANATIPOSOGG);
                risposta = (((filtroTitolari_ & 1) != 0 && tipo == "T") ||
                            ((filtroTitolari_ & 2) != 0 && tipo == "N"))
                               ? 1
                               : 0;
            } else {
                risposta = 1;
            }
        }
    }
    if ((tipoFiltro_ & 16) != 0 && risposta == 0) {
        // Without the foreign-subject setting the test hides the record.
        if (!paeseEstero_) {
            risposta = 0;
        } else if (recordCFAna_) {
            risposta = campoVista(record, cfana::CFANARESIDENTE) != "R" ? 1 : 0;
        } else {
            risposta = !campoVista(record, ape::CFSTATOESTERO).empty() ? 1 : 0;
        }
    }
    return risposta;
}

}  // namespace kal::archivi
