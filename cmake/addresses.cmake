# Where the maker is reached. Change one with `cmake -D NAME=VALUE BUILD_FOLDER`.
set(LISTEDITOR_PRODUCT_PAGE https://www.example.com/products CACHE STRING "The site's product-information page")
set(LISTEDITOR_OTHER_PRODUCT Sequencer CACHE STRING "The other product that the site is asked about, URL-encoded")
set(LISTEDITOR_SUPPORT_ADDRESS support@example.com CACHE STRING "The mail address of technical support")

configure_file(support/internet/addresses.h.in generated/support/internet/addresses.h @ONLY)
target_include_directories(support PUBLIC ${PROJECT_BINARY_DIR}/generated)
